/*
 * Picks a camera each frame, computes an aim point from the two positions and turns the node to
 * it. AimPoint uses nothing but its arguments.
 */
#include "game/demo/ObjLookAtCamera.h"

#include "engine/core/Node.h"

namespace game {

namespace {
// Compared with a squared length, so it stands for a distance of 0.001 units.
constexpr float kSameSpot = 1e-6f;
}  // namespace

engine::Vec3 ObjLookAtCamera::AimPoint(const engine::Vec3& node, const engine::Vec3& camera,
                                       SelectXYZ select) {
  const engine::Vec3 offset = camera - node;
  engine::Vec3 kept(0.0f);
  switch (select) {
    case SelectXYZ::x:
      kept.x = offset.x;
      break;
    case SelectXYZ::y:
      kept.y = offset.y;
      break;
    case SelectXYZ::z:
      kept.z = offset.z;
      break;
    case SelectXYZ::None:
      break;
  }
  // For a node at the origin, a camera at (3, 4, 0) and axis y, the aim becomes (3, 0, 0).
  const engine::Vec3 aim = camera - kept;
  const engine::Vec3 toAim = aim - node;
  return glm::dot(toAim, toAim) < kSameSpot ? camera : aim;
}

void ObjLookAtCamera::Update() {
  const engine::Camera* camera = cameraToLookAt.Get();
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return;
  engine::Node& node = GetNode();
  node.LookAt(AimPoint(node.Position(), camera->GetNode().Position(), selectXYZ));
}

}  // namespace game
