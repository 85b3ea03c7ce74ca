/*
 * Builds the box's world shape from the cached node pose; negative sizes or scales still give
 * non-negative half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Node.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
  Mat4 toWorld;
  Quat rotation;
  Vec3 scale;
  NodePose(toWorld, rotation, scale);
  return ColliderShape::Box(Vec3(toWorld * Vec4(center, 1.0f)), rotation,
                            glm::abs(size * scale) * 0.5f);
}

}  // namespace engine
