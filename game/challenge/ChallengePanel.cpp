#include "game/challenge/ChallengePanel.h"

namespace game {

void ChallengePanel::Awake() {}

}  // namespace game
