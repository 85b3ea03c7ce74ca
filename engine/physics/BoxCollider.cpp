#include "engine/physics/BoxCollider.h"

#include "engine/core/Node.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
  const Node& node = GetNode();
  const Vec3 scale = node.LossyScale();
  return ColliderShape::Box(node.TransformPoint(center), node.Rotation(),
                            glm::abs(size * scale) * 0.5f);
}

}  // namespace engine
