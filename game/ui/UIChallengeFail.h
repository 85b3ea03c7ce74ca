#pragma once
// The failure panel of challenge and boss levels: reports the loss for the
// challenge records and leads back to the current normal level.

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
};

}  // namespace game
