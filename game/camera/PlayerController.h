#pragma once
// Marks the template's player: its node is what the main virtual camera
// follows back after a glance elsewhere. It has no behaviour of its own.

#include "game/core/SingletonManager.h"

namespace game {

class PlayerController : public SingletonManager<PlayerController> {
  COMPONENT_TYPE(PlayerController)
};

}  // namespace game
