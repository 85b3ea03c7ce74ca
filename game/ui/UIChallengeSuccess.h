#pragma once
// The success panel of challenge and boss levels: pays the level's reward
// (the price table's for a challenge level, the boss offer's for a boss
// level), reports the win for the challenge records, and leads back to the
// challenge panel, or after a boss level to the current normal level. Both
// ways on, the plain coins and twice the coins after a rewarded advert, end
// in that same leave step.

#include <cstdint>

#include "game/ui/UILevelSuccess.h"

namespace game {

class UIChallengeSuccess : public UILevelSuccess {
  COMPONENT_TYPE(UIChallengeSuccess)

 public:
  /// What a boss level pays when the scene has no boss offer panel.
  static constexpr std::int32_t DefaultBossReward = 150;

  void LShow() override;
  /// Back to the challenge panel, or to the normal level after a boss level.
  void LeaveLevel() override;

  /// The coins the level on screen pays on a win.
  static std::int32_t LevelReward();
};

}  // namespace game
