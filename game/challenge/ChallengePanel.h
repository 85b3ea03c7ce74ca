#pragma once
// The challenge mode's level-select panel (easy and hard tabs, lives). Shown
// when the player leaves a challenge level.

#include "game/ui/BaseUIManager.h"

namespace game {

class ChallengePanel : public BaseUIManager {
  COMPONENT_TYPE(ChallengePanel)

 public:
  void Awake() override;
};

}  // namespace game
