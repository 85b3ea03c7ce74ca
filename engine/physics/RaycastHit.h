#pragma once
// What a ray cast reports for one collider it enters: the collider, where the
// ray enters it, how far along the ray that is, and the surface normal there.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;

struct RaycastHit {
  /// The collider hit; reads null if it was destroyed since the cast.
  Ref<Collider> collider;
  /// World point where the ray enters the collider.
  Vec3 point{0.0f};
  /// Distance from the ray's origin to `point`.
  float distance = 0.0f;
  /// Outward unit normal of the surface at `point`.
  Vec3 normal{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
