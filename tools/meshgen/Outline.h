#pragma once
// A convex shape in the ground plane (x, z), given by its signed distance, and
// the ring of points where rays from a centre leave it. Rings of two shapes
// taken at the same angles pair up point by point, which is how faces with
// holes are stitched without a general triangulator.

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace meshgen {

class Outline {
 public:
  /// A box of half size `half` with corners rounded by `radius`, centred on `center`.
  static Outline RoundedRect(engine::Vec2 center, engine::Vec2 half, float radius);
  /// A disc.
  static Outline Circle(engine::Vec2 center, float radius);

  /// The same shape shrunk by `by` (rounded corners shrink with it).
  Outline Inset(float by) const;
  /// The point where the ray from `from` at `angle` (radians, from +x towards +z) leaves the shape.
  engine::Vec2 RayExit(engine::Vec2 from, float angle) const;
  /// Angles from `from` of the corners where the rounding of a rounded box starts and
  /// ends, and `steps` more per rounded corner (none for a disc), sorted.
  std::vector<float> FeatureAngles(engine::Vec2 from, int steps) const;
  /// The shape's centre.
  engine::Vec2 Center() const { return center_; }

 private:
  float Distance(engine::Vec2 p) const;

  engine::Vec2 center_{0.0f};
  engine::Vec2 half_{0.0f};
  float radius_ = 0.0f;
};

}  // namespace meshgen
