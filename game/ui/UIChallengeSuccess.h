#pragma once
// The success panel of challenge and boss levels: pays the level's reward,
// reports the win for the challenge records and leads back to the current
// normal level. Its advert button keeps the normal panel's flow (twice the
// coins, then the next normal level).

#include <cstdint>

#include "game/ui/UILevelSuccess.h"

namespace game {

class UIChallengeSuccess : public UILevelSuccess {
  COMPONENT_TYPE(UIChallengeSuccess)

 public:
  /// Coins a challenge or boss level pays.
  std::int32_t challengeReward = 150;

  void LShow() override;
  void NextLevel() override;
};

}  // namespace game
