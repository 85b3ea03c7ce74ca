/*
 * Builds shapes as closures that return a signed distance for a point. Basic shapes capture their
 * measurements, and the combining functions capture whole shapes by value, so a result stays valid
 * after its parts are gone. Evaluating a composite calls down through all its parts for each
 * point. Moves and turns change the point asked about, not the shape.
 */
#include "tools/spritegen/Sdf.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace spritegen {

namespace {

constexpr float kPi = 3.14159265358979f;

float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

Shape Sdf::Circle(glm::vec2 center, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - center) - radius; };
}

Shape Sdf::RoundedBox(glm::vec2 center, glm::vec2 half, float radius) {
  return [=](glm::vec2 p) {
    // The box is shrunk by the radius here and the radius is taken off the distance below, which
    // rounds the corners without changing the overall size.
    const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Sdf::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return [=](glm::vec2 p) {
    const glm::vec2 pa = p - a, ba = b - a;
    // Finds the nearest point along the segment, held between its ends. The tiny floor avoids
    // dividing by zero when both ends coincide, which gives a disc.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(1e-8f, glm::dot(ba, ba)), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
  };
}

Shape Sdf::Polygon(std::vector<glm::vec2> v) {
  return [v = std::move(v)](glm::vec2 p) {
    // Distances stay squared until the single root at the end. At least one corner is required.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // Each edge crossed by a horizontal ray flips the sign, so an odd count means inside. The
      // half-open height test counts a shared corner once, and either winding order works.
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = Cross(e, w)> 0.0f;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Shape Sdf::Arc(glm::vec2 center, float radius, float fromDeg, float toDeg, float thickness) {
  const float from = fromDeg * kPi / 180.0f, to = toDeg * kPi / 180.0f;
  const glm::vec2 a = center + radius * glm::vec2(std::cos(from), std::sin(from));
  const glm::vec2 b = center + radius * glm::vec2(std::cos(to), std::sin(to));
  return [=](glm::vec2 p) {
    const glm::vec2 q = p - center;
    // Angles are raised by full turns until they reach the start. For an arc from 100 to 390
    // degrees, 20 becomes 380 and lies on it, while 50 becomes 410 and falls in the gap. They are
    // never lowered, so the start should be at least -180.
    float angle = std::atan2(q.y, q.x);
    while (angle < from) angle += 2.0f * kPi;
    if (angle <= to) return std::fabs(glm::length(q) - radius) - thickness / 2;
    // Beyond the sweep the nearer end point counts, which makes the round caps.
    return std::min(glm::length(p - a), glm::length(p - b)) - thickness / 2;
  };
}

Shape Sdf::Star(glm::vec2 center, int points, float outer, float inner, float turnDeg) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate in equal steps; five points give ten corners 36 degrees apart,
    // starting at 90.
    const float angle = kPi / 2 + turnDeg * kPi / 180.0f + static_cast<float>(i) * kPi / points;
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back(center + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return Polygon(std::move(corners));
}

Shape Sdf::Union(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape Sdf::Cut(Shape a, Shape b) {
  // Negating `b` swaps its inside and outside. The sign is exact, but near the new corners the
  // distance can come out too small.
  return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Sdf::Intersect(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape Sdf::Grow(Shape a, float by) {
  return [=](glm::vec2 p) { return a(p) - by; };
}

Shape Sdf::Outline(Shape a, float width) {
  return [=](glm::vec2 p) { return std::fabs(a(p)) - width / 2; };
}

Shape Sdf::Move(Shape a, glm::vec2 offset) {
  return [=](glm::vec2 p) { return a(p - offset); };
}

Shape Sdf::Turn(Shape a, glm::vec2 pivot, float deg) {
  // The point is turned the opposite way: with a 90 degree turn, (0, 1) looks up the original
  // shape at (1, 0).
  const float r = -deg * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
  return [=](glm::vec2 p) {
    const glm::vec2 q = p - pivot;
    return a(pivot + glm::vec2(c * q.x - s * q.y, s * q.x + c * q.y));
  };
}

}  // namespace spritegen
