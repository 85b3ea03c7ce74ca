#pragma once
// Drives a node's local scale to a target in a straight line.

#include "engine/core/Math.h"
#include "game/coins/TweenDriverBase.h"

namespace game {

class TweenScaleDriver : public TweenDriverBase {
  COMPONENT_TYPE(TweenScaleDriver)

 public:
  engine::Vec3 _target{1.0f};
  engine::Vec3 _speed{0.0f};

  /// Starts the scale towards `target` over `duration` seconds.
  TweenScaleDriver& DoScale(const engine::Vec3& target, float duration);

 protected:
  void Advance(float deltaTime) override;
  void Finish() override;
};

}  // namespace game
