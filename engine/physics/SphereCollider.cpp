#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
  const Node& node = GetNode();
  const Vec3 scale = glm::abs(node.LossyScale());
  const float largest = std::max({scale.x, scale.y, scale.z});
  return ColliderShape::Sphere(node.TransformPoint(center), std::abs(radius) * largest);
}

}  // namespace engine
