/*
 * Turns the local centre and radius into a world-space ball, read from the node's pose at each
 * call.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
  Mat4 toWorld;
  Quat rotation;
  Vec3 scale;
  NodePose(toWorld, rotation, scale);
  // Mirrored axes count by size: scale (1, -3, 2) with radius 0.5 gives 1.5.
  scale = glm::abs(scale);
  const float largest = std::max({scale.x, scale.y, scale.z});
  return ColliderShape::Sphere(Vec3(toWorld * Vec4(center, 1.0f)), std::abs(radius) * largest);
}

}  // namespace engine
