#pragma once
// Signed distance functions for drawing: each shape answers how far a point is
// from its edge (negative inside), in the units of the point. Shapes combine by
// union, cut and rounding; the canvas turns distances into antialiased edges.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace spritegen {

using Shape = std::function<float(glm::vec2)>;

class Sdf {
 public:
  /// A disc.
  static Shape Circle(glm::vec2 center, float radius);
  /// A box with rounded corners; `half` is half its size.
  static Shape RoundedBox(glm::vec2 center, glm::vec2 half, float radius);
  /// A stroke from `a` to `b` with round ends.
  static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
  /// A closed polygon (any simple outline), corners given in order.
  static Shape Polygon(std::vector<glm::vec2> corners);
  /// A round-capped stroke along a circle from `fromDeg` to `toDeg` (counter-clockwise).
  static Shape Arc(glm::vec2 center, float radius, float fromDeg, float toDeg, float thickness);
  /// A star of `points` tips between two radii, first tip straight up.
  static Shape Star(glm::vec2 center, int points, float outer, float inner, float turnDeg = 0.0f);

  /// Inside either.
  static Shape Union(Shape a, Shape b);
  /// Inside `a` but not `b`.
  static Shape Cut(Shape a, Shape b);
  /// Inside both.
  static Shape Intersect(Shape a, Shape b);
  /// Grows (positive) or shrinks the shape, rounding convex corners.
  static Shape Grow(Shape a, float by);
  /// The band of width `width` centred on the outline.
  static Shape Outline(Shape a, float width);
  /// The shape moved by `offset`.
  static Shape Move(Shape a, glm::vec2 offset);
  /// The shape turned by `deg` counter-clockwise around `pivot`.
  static Shape Turn(Shape a, glm::vec2 pivot, float deg);
};

}  // namespace spritegen
