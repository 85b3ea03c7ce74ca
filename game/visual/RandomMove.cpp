/*
 * Each Update starts one linear tween to the local origin unless one already runs on the node, so
 * a changed speed counts only from the next drift.
 */
#include "game/visual/RandomMove.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"

namespace game {

namespace {
constexpr float kArrived = 1e-4f;
}  // namespace

void RandomMove::Update() {
  engine::Node& node = GetNode();
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  if (tweens.IsTweening(node)) return;
  const engine::Vec3 target = GetRandomPos();
  const engine::Vec3 away = node.LocalPosition() - target;
  const float distance = glm::length(away);
  if (distance <= kArrived) return;
  // Written as a negation so that a NaN speed is refused too.
  if (!(speed > 0.0f)) {
    if (!reportedSpeed_)
      engine::Log::Error("RandomMove on \"" + node.Path() +
                         "\": speed must be above 0 to move; set a positive speed");
    reportedSpeed_ = true;
    return;
  }
  const engine::Node* parent = node.Parent();
  // LookAt takes a world point, so the local offset is first turned by the parent.
  node.LookAt(node.Position() + (parent ? parent->TransformDirection(away) : away));
  // Constant speed: 3 units at speed 0.5 take 6 seconds.
  tweens.MoveLocal(node, target, distance / speed).SetEase(engine::Ease::Linear);
}

}  // namespace game
