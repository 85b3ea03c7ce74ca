#include "game/ui/UIChallengeSuccess.h"

namespace game {

void UIChallengeSuccess::LShow() {}
void UIChallengeSuccess::NextLevel() {}

}  // namespace game
