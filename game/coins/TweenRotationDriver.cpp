/*
 * Turns a node by adding speed times frame time to the Euler angles read back from it, then writes
 * the stored target at the end. Whole-vector and single-axis starts all meet in Begin, which fixes
 * the space for the run.
 */
#include "game/coins/TweenRotationDriver.h"

#include "engine/core/Node.h"

namespace game {

// Takes the space as a parameter because BeginAxis reads the angles before Begin has updated
// _isLocal, which may still hold the previous run's space.
engine::Vec3 TweenRotationDriver::Current(bool isLocal) const {
  return isLocal ? GetNode().LocalEulerAngles() : GetNode().EulerAngles();
}

void TweenRotationDriver::Write(const engine::Vec3& euler) {
  if (_isLocal)
    GetNode().SetLocalEulerAngles(euler);
  else
    GetNode().SetEulerAngles(euler);
}

TweenRotationDriver& TweenRotationDriver::Begin(const engine::Vec3& target, float duration,
                                                bool isLocal) {
  _isLocal = isLocal;
  BeginRun(duration);
  _target = target;
  _speed = SpeedTowards(Current(isLocal), target, duration);
  return *this;
}

TweenRotationDriver& TweenRotationDriver::BeginAxis(int axis, float value, float duration,
                                                    bool isLocal) {
  // Fills in the two angles that are not asked for: at (10, 20, 30), axis 1 with value 90 gives
  // the target (10, 90, 30). Finish writes all three, so changes made to the others during the run
  // end at these captured values.
  engine::Vec3 target = Current(isLocal);
  target[axis] = value;
  return Begin(target, duration, isLocal);
}

TweenRotationDriver& TweenRotationDriver::DoEuler(const engine::Vec3& target, float duration) {
  return Begin(target, duration, false);
}
TweenRotationDriver& TweenRotationDriver::DoLocalEuler(const engine::Vec3& target, float duration) {
  return Begin(target, duration, true);
}
TweenRotationDriver& TweenRotationDriver::DoEulerX(float x, float duration) {
  return BeginAxis(0, x, duration, false);
}
TweenRotationDriver& TweenRotationDriver::DoEulerY(float y, float duration) {
  return BeginAxis(1, y, duration, false);
}
TweenRotationDriver& TweenRotationDriver::DoEulerZ(float z, float duration) {
  return BeginAxis(2, z, duration, false);
}
TweenRotationDriver& TweenRotationDriver::DoLocalEulerX(float x, float duration) {
  return BeginAxis(0, x, duration, true);
}
TweenRotationDriver& TweenRotationDriver::DoLocalEulerY(float y, float duration) {
  return BeginAxis(1, y, duration, true);
}
TweenRotationDriver& TweenRotationDriver::DoLocalEulerZ(float z, float duration) {
  return BeginAxis(2, z, duration, true);
}

void TweenRotationDriver::Advance(float deltaTime) {
  Write(Current(_isLocal) + _speed * deltaTime);
}

void TweenRotationDriver::Finish() {
  Write(_target);
}

}  // namespace game
