#pragma once
// Spins its node about one of its own axes at `speed` degrees per second of
// real time, so the spin goes on while the game is slowed or frozen. The X
// axis is the negative x axis.
//
// The turn is made once per frame from the frame's real duration: counted per
// physics step it would turn several times in a catch-up frame and not at all
// while the time scale (and with it the physics steps) stands at 0.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/visual/DirectionEnum.h"

namespace game {

class BaseRotation : public engine::Component {
  COMPONENT_TYPE(BaseRotation)

 public:
  DirectionEnum direction = DirectionEnum::X;
  /// Pauses the spin.
  bool stop = false;
  /// Degrees per second.
  float speed = 100.0f;

  /// Takes the spin axis.
  void Start() override;
  /// Turns the node by this frame's share of the spin.
  void Update() override;

  /// The axis (in the node's own space) a direction spins about.
  static engine::Vec3 AxisOf(DirectionEnum direction);

 private:
  engine::Vec3 axis_{-1.0f, 0.0f, 0.0f};
};

}  // namespace game
