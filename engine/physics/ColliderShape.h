#pragma once
// A collider's volume in world space, frozen at one moment: an oriented box
// (centre, three orthonormal axes, half extents) or a sphere (centre, radius).
// The physics world builds one per collider at the start of each step and for
// each ray cast; the exact overlap and ray tests live here so they can be
// checked without a scene.

#include "engine/core/Math.h"

namespace engine {

class ColliderShape {
 public:
  enum class Kind { Box, Sphere };

  /// An axis-aligned box that holds the shape.
  struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    /// Whether the two boxes share a point (touching counts).
    bool Overlaps(const Bounds& other) const {
      return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
             other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
  };

  /// A box centred at `center`, turned by `rotation`, reaching `halfExtents` along its own axes.
  static ColliderShape Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
  /// A sphere; a negative radius counts as zero.
  static ColliderShape Sphere(const Vec3& center, float radius);

  Kind GetKind() const { return kind_; }
  const Vec3& Center() const { return center_; }
  /// The box's axis `i` (0 right, 1 up, 2 forward) in world space.
  const Vec3& Axis(int i) const { return axes_[i]; }
  const Vec3& HalfExtents() const { return halfExtents_; }
  float Radius() const { return radius_; }

  /// The axis-aligned box around the shape.
  Bounds GetBounds() const;
  /// Exact overlap test; shapes that only touch overlap.
  bool Overlaps(const ColliderShape& other) const;
  /// The point of the shape nearest to `point` (the point itself when inside).
  Vec3 ClosestPoint(const Vec3& point) const;
  /// Where a ray with a unit direction first enters the shape within maxDistance:
  /// distance and outward surface normal. A ray that starts inside misses.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const;

 private:
  bool BoxOverlapsBox(const ColliderShape& other) const;
  bool SphereOverlaps(const ColliderShape& sphere) const;
  bool RaycastBox(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const;
  bool RaycastSphere(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const;

  Kind kind_ = Kind::Sphere;
  Vec3 center_{0.0f};
  Vec3 axes_[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  Vec3 halfExtents_{0.0f};
  float radius_ = 0.0f;
};

}  // namespace engine
