/*
 * Holds boxes and discs alike as a rounded box, a disc being the case where the radius equals both
 * half sizes, so one distance test and one ray search serve both.
 */
#include "tools/meshgen/Outline.h"

#include <algorithm>
#include <cmath>

namespace meshgen {

using engine::Vec2;

Outline Outline::RoundedRect(Vec2 center, Vec2 half, float radius) {
  Outline o;
  o.center_ = center;
  o.half_ = half;
  o.radius_ = std::min({radius, half.x, half.y});
  return o;
}

Outline Outline::Circle(Vec2 center, float radius) {
  return RoundedRect(center, Vec2(radius), radius);
}

Outline Outline::Inset(float by) const {
  Outline o = *this;
  o.half_ -= Vec2(by);
  // Arc centres stay put while `by` is within the radius: half 0.4 and radius 0.15 less 0.03 give
  // 0.37 and 0.12, still centred at 0.25. Beyond that the corners are sharp.
  o.radius_ = std::max(0.0f, radius_ - by);
  return o;
}

float Outline::Distance(Vec2 p) const {
  const Vec2 q = glm::abs(p - center_) - half_ + Vec2(radius_);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius_;
}

Vec2 Outline::RayExit(Vec2 from, float angle) const {
  const Vec2 dir(std::cos(angle), std::sin(angle));
  // `from` must lie inside. The far end is beyond the shape in any direction, and a convex shape
  // leaves one crossing to halve towards.
  float inside = 0.0f, outside = 2.0f * (glm::length(half_) + glm::length(center_ - from)) + 1.0f;
  for (int i = 0; i < 48; ++i) {
    const float mid = 0.5f * (inside + outside);
    (Distance(from + dir * mid) < 0.0f ? inside : outside) = mid;
  }
  return from + dir * (0.5f * (inside + outside));
}

std::vector<float> Outline::FeatureAngles(Vec2 from, int steps) const {
  std::vector<float> angles;
  const bool disc = half_.x == radius_ && half_.y == radius_;
  if (disc) return angles;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 sign(corner == 0 || corner == 3 ? 1.0f : -1.0f, corner < 2 ? 1.0f : -1.0f);
    const Vec2 arcCenter = center_ + sign * (half_ - Vec2(radius_));
    const float start = static_cast<float>(corner) * engine::kPi / 2.0f;
    // Both arc ends count: 4 steps give 6 points, 18 degrees apart about the arc's centre.
    for (int s = 0; s <= steps + 1; ++s) {
      const float a =
          start + static_cast<float>(s) / static_cast<float>(steps + 1) * engine::kPi / 2;
      const Vec2 p = arcCenter + radius_ * Vec2(std::cos(a), std::sin(a));
      float angle = std::atan2(p.y - from.y, p.x - from.x);
      if (angle < 0.0f) angle += 2.0f * engine::kPi;
      angles.push_back(angle);
    }
  }
  std::sort(angles.begin(), angles.end());
  return angles;
}

}  // namespace meshgen
