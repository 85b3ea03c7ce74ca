#pragma once
// A box volume: `size` along the node's own axes around `center`, turned with
// the node's world rotation and stretched by its world (lossy) scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  COMPONENT_TYPE(BoxCollider)
 public:
  /// Full edge lengths in the node's local units.
  Vec3 size{1.0f};

  ColliderShape WorldShape() const override;
};

}  // namespace engine
