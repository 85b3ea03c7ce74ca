/*
 * Converts between Euler degrees and quaternions, and wraps angles. Both conversions must keep the
 * same rotation order, because EulerFromQuat reads its angles from the matrix which that order
 * produces.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat QuatFromEuler(const Vec3& degrees) {
  const Vec3 r = degrees * kDegToRad;
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

float NormalizeAngle360(float degrees) {
  double a = std::fmod(static_cast<double>(degrees), 360.0);
  // fmod keeps the sign of its input, so -90 arrives here negative and becomes 270.
  if (a < 0.0) a += 360.0;
  const double whole = std::round(a);
  if (std::abs(a - whole) < 1e-3) a = whole;
  // Snapping can round up to a full turn: 359.9999 becomes 360, then 0.
  if (a >= 360.0) a -= 360.0;
  return static_cast<float>(a);
}

float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  // From 350 to 10 the raw difference is -340, which becomes 20; exactly -180 becomes 180.
  if (d <= -180.0f) d += 360.0f;
  return d;
}

Vec3 EulerFromQuat(const Quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so R[row][col] = m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const auto r = [&m](int row, int col) { return static_cast<double>(m[col][row]); };
  // Rounding can push the element slightly past 1, where asin would return NaN.
  const double sinX = std::clamp(-r(1, 2), -1.0, 1.0);
  double x = std::asin(sinX);
  double y = 0.0;
  double z = 0.0;
  if (std::abs(sinX) < 0.9999999) {
    y = std::atan2(r(0, 2), r(2, 2));
    z = std::atan2(r(1, 0), r(1, 1));
  } else {
    // Looking straight up or down: roll and yaw share an axis; keep it all in yaw.
    y = std::atan2(-r(2, 0), r(0, 0));
  }
  const double toDeg = 180.0 / 3.14159265358979323846;
  return Vec3(NormalizeAngle360(static_cast<float>(x * toDeg)),
              NormalizeAngle360(static_cast<float>(y * toDeg)),
              NormalizeAngle360(static_cast<float>(z * toDeg)));
}

}  // namespace engine
