#pragma once
// Drives a node's world or local Euler angles (degrees) to a target in a
// straight line; the angles are read and written each frame.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Math.h"
#include "game/coins/TweenDriverBase.h"

namespace game {

class TweenRotationDriver : public TweenDriverBase {
  COMPONENT_TYPE(TweenRotationDriver)

 public:
  engine::Vec3 _target{0.0f};
  engine::Vec3 _speed{0.0f};
  bool _isLocal = false;

  /// Starts the world angles towards `target`.
  TweenRotationDriver& DoEuler(const engine::Vec3& target, float duration);
  /// Starts the local angles towards `target`.
  TweenRotationDriver& DoLocalEuler(const engine::Vec3& target, float duration);
  /// One world angle; the other two keep their current values.
  TweenRotationDriver& DoEulerX(float x, float duration);
  TweenRotationDriver& DoEulerY(float y, float duration);
  TweenRotationDriver& DoEulerZ(float z, float duration);
  /// One local angle; the other two keep their current values.
  TweenRotationDriver& DoLocalEulerX(float x, float duration);
  TweenRotationDriver& DoLocalEulerY(float y, float duration);
  TweenRotationDriver& DoLocalEulerZ(float z, float duration);

 protected:
  void Advance(float deltaTime) override;
  void Finish() override;

 private:
  TweenRotationDriver& Begin(const engine::Vec3& target, float duration, bool isLocal);
  TweenRotationDriver& BeginAxis(int axis, float value, float duration, bool isLocal);
  engine::Vec3 Current(bool isLocal) const;
  void Write(const engine::Vec3& euler);
};

}  // namespace game
