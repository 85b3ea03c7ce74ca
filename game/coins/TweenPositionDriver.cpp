/*
 * Moves a node by adding speed times frame time to the position read back from it at each step,
 * then writes the exact target at the end.
 */
#include "game/coins/TweenPositionDriver.h"

#include "engine/core/Node.h"

namespace game {

TweenPositionDriver& TweenPositionDriver::DoMove(const engine::Vec3& target, float duration) {
  return Begin(target, duration, false);
}

TweenPositionDriver& TweenPositionDriver::DoLocalMove(const engine::Vec3& target, float duration) {
  return Begin(target, duration, true);
}

TweenPositionDriver& TweenPositionDriver::Begin(const engine::Vec3& target, float duration,
                                                bool isLocal) {
  // Set before Current() is called below, since that picks world or local by this flag; the speed
  // would otherwise start from the wrong space's position.
  _isLocal = isLocal;
  BeginRun(duration);
  _target = target;
  _speed = SpeedTowards(Current(), target, duration);
  return *this;
}

engine::Vec3 TweenPositionDriver::Current() const {
  return _isLocal ? GetNode().LocalPosition() : GetNode().Position();
}

void TweenPositionDriver::Write(const engine::Vec3& value) {
  if (_isLocal)
    GetNode().SetLocalPosition(value);
  else
    GetNode().SetPosition(value);
}

void TweenPositionDriver::Advance(float deltaTime) {
  Write(Current() + _speed * deltaTime);
}

void TweenPositionDriver::Finish() {
  Write(_target);
}

}  // namespace game
