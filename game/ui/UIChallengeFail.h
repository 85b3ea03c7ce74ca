#pragma once
// The failure panel of challenge and boss levels: reports the loss for the
// challenge records, then leads back to the challenge panel, or after a boss
// level to the current normal level. No life is spent or given back here.

#include <cstdint>

#include "game/ui/UILevelFail.h"

namespace game {

class LevelManager;

class UIChallengeFail : public UILevelFail {
  COMPONENT_TYPE(UIChallengeFail)

 public:
  void LShow() override;
  void Restart() override;

  /// The number of the challenge level being played (the easy one for boss levels).
  static std::int32_t PlayedLevelNumber(const LevelManager& levels);
  /// Shows the challenge panel over the finished level; without one in the
  /// scene, the normal level comes back instead of a dead end.
  static void ShowChallengePanel(LevelManager& levels);
  /// Hides the challenge panel when the scene has one.
  static void HideChallengePanel();
};

}  // namespace game
