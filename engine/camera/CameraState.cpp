/*
 * Carries a view between the real camera's node, its lens fields and a plain value that can be
 * blended. FromCamera and ApplyTo must cover the same four lens fields, or a value would be lost
 * on the round trip.
 */
#include "engine/camera/CameraState.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  CameraState out;
  out.position = a.position + (b.position - a.position) * t;
  out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
  out.lens = LensSettings::Lerp(a.lens, b.lens, t);
  return out;
}

CameraState CameraState::FromCamera(const Camera& camera) {
  CameraState out;
  out.position = camera.GetNode().Position();
  out.rotation = camera.GetNode().Rotation();
  // Values follow the declaration order of LensSettings; all are floats, so a swapped pair would
  // still compile.
  out.lens = LensSettings{camera.orthographicSize, camera.fieldOfView, camera.nearClipPlane,
                          camera.farClipPlane};
  return out;
}

void CameraState::ApplyTo(Camera& camera) const {
  camera.GetNode().SetPosition(position);
  camera.GetNode().SetRotation(rotation);
  camera.orthographicSize = lens.orthographicSize;
  camera.fieldOfView = lens.fieldOfView;
  camera.nearClipPlane = lens.nearClipPlane;
  camera.farClipPlane = lens.farClipPlane;
}

}  // namespace engine
