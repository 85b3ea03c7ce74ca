#pragma once
// A ball volume around `center`. Its radius grows with the largest axis of the
// node's world (lossy) scale, so a stretched node keeps a round collider that
// holds the whole stretched shape.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  COMPONENT_TYPE(SphereCollider)
 public:
  /// Radius in the node's local units.
  float radius = 0.5f;

  ColliderShape WorldShape() const override;
};

}  // namespace engine
