#pragma once
// Drives a node's world or local position to a target in a straight line.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Math.h"
#include "game/coins/TweenDriverBase.h"

namespace game {

class TweenPositionDriver : public TweenDriverBase {
  COMPONENT_TYPE(TweenPositionDriver)

 public:
  engine::Vec3 _target{0.0f};
  engine::Vec3 _speed{0.0f};
  bool _isLocal = false;

  /// Starts the world position towards `target`.
  TweenPositionDriver& DoMove(const engine::Vec3& target, float duration);
  /// Starts the local position towards `target`.
  TweenPositionDriver& DoLocalMove(const engine::Vec3& target, float duration);

 protected:
  void Advance(float deltaTime) override;
  void Finish() override;

 private:
  TweenPositionDriver& Begin(const engine::Vec3& target, float duration, bool isLocal);
  engine::Vec3 Current() const;
  void Write(const engine::Vec3& value);
};

}  // namespace game
