/*
 * Scales a node by stepping its current local scale each frame at a speed fixed when the run
 * starts, then writes the exact target.
 */
#include "game/coins/TweenScaleDriver.h"

#include "engine/core/Node.h"

namespace game {

TweenScaleDriver& TweenScaleDriver::DoScale(const engine::Vec3& target, float duration) {
  BeginRun(duration);
  _target = target;
  _speed = SpeedTowards(GetNode().LocalScale(), target, duration);
  return *this;
}

void TweenScaleDriver::Advance(float deltaTime) {
  GetNode().SetLocalScale(GetNode().LocalScale() + _speed * deltaTime);
}

void TweenScaleDriver::Finish() {
  GetNode().SetLocalScale(_target);
}

}  // namespace game
