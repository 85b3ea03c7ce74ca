/*
 * Moves a node by smooth noise and remembers the unshaken position, so offsets replace each other
 * instead of adding up. ApplyShake does the work, whether called from LateUpdate or by the brain.
 */
#include "engine/camera/CameraShakeEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"

namespace engine {

Vec3 CameraShakeEffect::DrawPoint() {
  Engine* engine = GetEngine();
  if (!engine) return Vec3(0.0f);
  Random& random = engine->random;
  // Separate statements fix the order of the three draws; as constructor arguments their order
  // would be unspecified and a seed could give different shakes.
  const float x = random.Range(-1.0f, 1.0f);
  const float y = random.Range(-1.0f, 1.0f);
  const float z = random.Range(-1.0f, 1.0f);
  return Vec3(x, y, z);
}

void CameraShakeEffect::OnEnable() {
  from_ = Vec3(0.0f);
  to_ = DrawPoint();
  phase_ = 0.0f;
  offset_ = Vec3(0.0f);
  hasApplied_ = false;
  appliedFrame_ = -1;
}

void CameraShakeEffect::OnDisable() {
  Node& node = GetNode();
  // Restores the base only if the node still stands where the shake left it; a position set by
  // something else is kept.
  if (hasApplied_ && node.LocalPosition() == written_) node.SetLocalPosition(base_);
  hasApplied_ = false;
  offset_ = Vec3(0.0f);
}

void CameraShakeEffect::LateUpdate() {
  if (const auto* brain = GetNode().GetComponent<CameraBrain>(); brain && brain->Enabled()) return;
  ApplyShake();
}

void CameraShakeEffect::ApplyShake() {
  const Engine* engine = GetEngine();
  if (!engine || !IsActiveAndEnabled()) return;
  const std::int64_t frame = engine->time.FrameCount();
  if (frame == appliedFrame_) return;
  appliedFrame_ = frame;

  phase_ += engine->time.DeltaTime() * std::max(frequency, 0.0f);
  const float steps = std::floor(phase_);
  // At frequency 25 a frame of 0.02 s adds 0.5 step, while one of 0.1 s adds 2.5: both ends are
  // redrawn and phase 0.5 remains.
  if (steps >= 2.0f) {
    // More than a whole noise step passed (a long frame): start afresh.
    from_ = DrawPoint();
    to_ = DrawPoint();
  } else if (steps >= 1.0f) {
    from_ = to_;
    to_ = DrawPoint();
  }
  phase_ -= steps;
  const float s = phase_ * phase_ * (3.0f - 2.0f * phase_);
  offset_ = strength * (from_ + (to_ - from_) * s);

  Node& node = GetNode();
  if (!hasApplied_ || node.LocalPosition() != written_) base_ = node.LocalPosition();
  written_ = base_ + node.LocalRotation() * offset_;
  node.SetLocalPosition(written_);
  hasApplied_ = true;
}

}  // namespace engine
