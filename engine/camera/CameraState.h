#pragma once
// One view of the world: where a camera stands, how it is turned and its lens.
// Virtual cameras produce states, the brain blends two of them and writes the
// result into the real camera.

#include "engine/camera/LensSettings.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct CameraState {
  Vec3 position{0.0f};
  Quat rotation = QuatIdentity();
  LensSettings lens;

  /// The state a fraction t of the way from a to b: straight line for the
  /// position, shortest arc for the rotation, linear for every lens value.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
  /// What a real camera shows now (its node's world transform and its lens).
  static CameraState FromCamera(const Camera& camera);
  /// Places the camera's node and sets its lens to this state.
  void ApplyTo(Camera& camera) const;
};

}  // namespace engine
