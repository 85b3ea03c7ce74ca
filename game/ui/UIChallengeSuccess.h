#pragma once
// The success panel of challenge and boss levels; it pays the level's reward
// and leads back to the challenge panel.

#include "game/ui/UILevelSuccess.h"

namespace game {

class UIChallengeSuccess : public UILevelSuccess {
  COMPONENT_TYPE(UIChallengeSuccess)

 public:
  void LShow() override;
  void NextLevel() override;
};

}  // namespace game
