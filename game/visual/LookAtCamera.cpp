/*
 * Turns the node by a rotation LookRotation builds from the camera's forward and up, looking the
 * camera node up again in FixedUpdate while none is held.
 */
#include "game/visual/LookAtCamera.h"

#include "engine/render/Camera.h"

namespace game {

namespace {

engine::Node* MainCameraNode() {
  engine::Camera* main = engine::Camera::Main();
  return main ? main->NodePtr() : nullptr;
}

}  // namespace

engine::Quat LookAtCamera::LookRotation(const engine::Vec3& forward, const engine::Vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return engine::QuatIdentity();
  const engine::Vec3 f = glm::normalize(forward);
  engine::Vec3 r = glm::cross(up, f);
  // An up parallel to the forward gives no right vector: looking straight down with up (0, 1, 0)
  // falls back to z here, which yields (1, 0, 0).
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(engine::Vec3(0, 0, 1), f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(engine::Vec3(1, 0, 0), f);
  r = glm::normalize(r);
  return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

void LookAtCamera::Awake() {
  target_ = MainCameraNode();
}

void LookAtCamera::FixedUpdate() {
  if (once) return;
  if (!target_) target_ = MainCameraNode();
  const engine::Node* camera = target_.Get();
  if (!camera) return;
  const engine::Vec3 forward = camera->Forward();
  GetNode().SetRotation(LookRotation(reverse ? -forward : forward, camera->Up()));
}

}  // namespace game
