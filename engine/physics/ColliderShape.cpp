#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Added to the absolute rotation terms of the box test: when two edges are
// (nearly) parallel their cross product vanishes and the test on it means
// nothing; the slack keeps such an axis from reporting a false separation.
constexpr float kParallelSlack = 1e-6f;
constexpr float kParallelRay = 1e-9f;
}  // namespace

ColliderShape ColliderShape::Box(const Vec3& center, const Quat& rotation,
                                 const Vec3& halfExtents) {
  ColliderShape s;
  s.kind_ = Kind::Box;
  s.center_ = center;
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  for (int i = 0; i < 3; ++i) s.axes_[i] = m[i];
  s.halfExtents_ = glm::abs(halfExtents);
  return s;
}

ColliderShape ColliderShape::Sphere(const Vec3& center, float radius) {
  ColliderShape s;
  s.kind_ = Kind::Sphere;
  s.center_ = center;
  s.radius_ = std::max(radius, 0.0f);
  return s;
}

ColliderShape::Bounds ColliderShape::GetBounds() const {
  Vec3 reach(radius_);
  if (kind_ == Kind::Box) {
    reach = glm::abs(axes_[0]) * halfExtents_.x + glm::abs(axes_[1]) * halfExtents_.y +
            glm::abs(axes_[2]) * halfExtents_.z;
  }
  return Bounds{center_ - reach, center_ + reach};
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  if (kind_ == Kind::Box && other.kind_ == Kind::Box) return BoxOverlapsBox(other);
  if (other.kind_ == Kind::Sphere) return SphereOverlaps(other);
  return other.SphereOverlaps(*this);
}

Vec3 ColliderShape::ClosestPoint(const Vec3& point) const {
  const Vec3 d = point - center_;
  if (kind_ == Kind::Sphere) {
    const float len2 = glm::dot(d, d);
    if (len2 <= radius_ * radius_) return point;
    return center_ + d * (radius_ / std::sqrt(len2));
  }
  Vec3 result = center_;
  for (int i = 0; i < 3; ++i) {
    const float t = std::clamp(glm::dot(d, axes_[i]), -halfExtents_[i], halfExtents_[i]);
    result += axes_[i] * t;
  }
  return result;
}

bool ColliderShape::SphereOverlaps(const ColliderShape& sphere) const {
  const Vec3 d = ClosestPoint(sphere.center_) - sphere.center_;
  return glm::dot(d, d) <= sphere.radius_ * sphere.radius_;
}

bool ColliderShape::BoxOverlapsBox(const ColliderShape& b) const {
  // Separating axes: the three face normals of each box and the nine cross
  // products of their edges. Everything is expressed in this box's frame.
  const ColliderShape& a = *this;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axes_[i], b.axes_[j]);
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  const Vec3 d = b.center_ - a.center_;
  const float t[3] = {glm::dot(d, a.axes_[0]), glm::dot(d, a.axes_[1]), glm::dot(d, a.axes_[2])};
  const Vec3& ea = a.halfExtents_;
  const Vec3& eb = b.halfExtents_;

  for (int i = 0; i < 3; ++i) {
    const float ra = ea[i];
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float rb = eb[j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  // Axis a_i x b_j, for i, j in 0..2; (i1, i2) and (j1, j2) are the other two indices.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(dist) > ra + rb) return false;
    }
  }
  return true;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance,
                            Vec3& normal) const {
  if (maxDistance < 0.0f) return false;
  return kind_ == Kind::Box ? RaycastBox(ray, maxDistance, distance, normal)
                            : RaycastSphere(ray, maxDistance, distance, normal);
}

bool ColliderShape::RaycastBox(const Ray& ray, float maxDistance, float& distance,
                               Vec3& normal) const {
  // Slabs in the box's own frame; the entering slab gives the face normal.
  const Vec3 rel = ray.origin - center_;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float o = glm::dot(rel, axes_[i]);
    const float dir = glm::dot(ray.direction, axes_[i]);
    const float h = halfExtents_[i];
    if (std::abs(dir) < kParallelRay) {
      if (o < -h || o > h) return false;
      continue;
    }
    float t1 = (-h - o) / dir;
    float t2 = (h - o) / dir;
    float sign = -1.0f;  // entering through the negative face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  // enterAxis stays -1 only for a ray parallel to every axis, which a unit
  // direction cannot be; an entry behind the origin means the origin is inside.
  if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
  distance = enter;
  normal = axes_[enterAxis] * enterSign;
  return true;
}

bool ColliderShape::RaycastSphere(const Ray& ray, float maxDistance, float& distance,
                                  Vec3& normal) const {
  const Vec3 m = ray.origin - center_;
  const float b = glm::dot(m, ray.direction);
  const float c = glm::dot(m, m) - radius_ * radius_;
  if (c < 0.0f) return false;  // starts inside
  if (b > 0.0f) return false;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  const float t = std::max(-b - std::sqrt(disc), 0.0f);
  if (t > maxDistance) return false;
  distance = t;
  const Vec3 out = ray.GetPoint(t) - center_;
  const float len2 = glm::dot(out, out);
  normal = len2 > 0.0f ? out / std::sqrt(len2) : -ray.direction;
  return true;
}

}  // namespace engine
