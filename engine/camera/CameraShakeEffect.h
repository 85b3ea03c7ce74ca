#pragma once
// A camera-shake effect: while enabled it jitters its node's position by up to
// `strength` along the node's own right, up and forward axes, and when
// switched off it puts the node back. The jitter is smooth noise: every
// 1/frequency seconds of game time a new random point in the unit cube is
// drawn from the engine's random generator and the offset eases toward it, so
// the same seed and frame times give the same shake. It starts from rest, so
// switching it on causes no jump.
//
// On a node with an active CameraBrain the brain applies the shake right after
// placing the Camera; elsewhere the effect applies itself in LateUpdate. It
// adds its offset to wherever the node is, and takes back last frame's offset
// first only when nothing else has moved the node since.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CameraShakeEffect : public Component {
  COMPONENT_TYPE(CameraShakeEffect)
 public:
  /// Largest offset along the node's right, up and forward axes, in world units.
  Vec3 strength{0.1f};
  /// New noise points per second of game time.
  float frequency = 25.0f;

  /// Shakes the node for this frame (once per frame; later calls do nothing).
  void ApplyShake();
  /// The offset applied this frame, along the node's own axes.
  const Vec3& CurrentOffset() const { return offset_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vec3 DrawPoint();

  Vec3 from_{0.0f};
  Vec3 to_{0.0f};
  float phase_ = 0.0f;
  Vec3 offset_{0.0f};
  Vec3 base_{0.0f};     // the local position without the shake
  Vec3 written_{0.0f};  // the local position as the effect left it
  bool hasApplied_ = false;
  std::int64_t appliedFrame_ = -1;
};

}  // namespace engine
