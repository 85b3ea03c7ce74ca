#include "game/ui/UILevelSuccess.h"

namespace game {

void UILevelSuccess::Awake() {}
void UILevelSuccess::LShow() {}
void UILevelSuccess::NextLevel() {}
void UILevelSuccess::NextLevelAD() {}

}  // namespace game
