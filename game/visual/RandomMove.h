#pragma once
// Drifts its node toward a target point (the local origin) at `speed` units
// per second, facing away from where it goes. At the target it rests: no
// empty tween is started there. A speed of 0 or less cannot reach anything
// and is refused with one error line.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class RandomMove : public engine::Component {
  COMPONENT_TYPE(RandomMove)

 public:
  /// Units per second.
  float speed = 0.5f;

  /// Starts a drift to the target unless one runs or the node is there.
  void Update() override;
  /// The point to drift to: the local origin.
  engine::Vec3 GetRandomPos() const { return engine::Vec3(0.0f); }

 private:
  bool reportedSpeed_ = false;
};

}  // namespace game
