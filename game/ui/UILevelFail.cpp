#include "game/ui/UILevelFail.h"

namespace game {

void UILevelFail::Awake() {}
void UILevelFail::LShow() {}
void UILevelFail::Restart() {}

}  // namespace game
