#pragma once
// The failure panel of challenge and boss levels; it leads back to the
// challenge panel or the normal level.

#include "game/ui/UILevelFail.h"

namespace game {

class UIChallengeFail : public UILevelFail {
  COMPONENT_TYPE(UIChallengeFail)

 public:
  void LShow() override;
  void Restart() override;
};

}  // namespace game
