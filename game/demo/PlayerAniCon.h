#pragma once
// The player character's animator wrapper: the base wrapper as it is, under a
// name of its own so player behaviours find the player's animator and no other.

#include "game/visual/AnimationController_Base.h"

namespace game {

class PlayerAniCon : public AnimationController_Base {
  COMPONENT_TYPE(PlayerAniCon)
};

}  // namespace game
