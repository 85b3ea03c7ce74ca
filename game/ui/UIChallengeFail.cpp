#include "game/ui/UIChallengeFail.h"

namespace game {

void UIChallengeFail::LShow() {}
void UIChallengeFail::Restart() {}

}  // namespace game
