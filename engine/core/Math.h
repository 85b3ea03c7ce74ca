#pragma once
// Vectors, rotations and colours shared by every layer, plus the Euler-angle
// convention the game speaks in.
//
// World axes: +X right, +Y up, +Z forward. Euler angles are degrees and are
// applied Z first, then X, then Y (yaw on top), so a rotation of (0, 90, 0)
// turns +Z onto +X, a quarter turn clockwise seen from above.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue, alpha, each 0..1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

/// The identity rotation.
inline Quat QuatIdentity() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

/// Builds a rotation from Euler angles in degrees (Z, then X, then Y).
Quat QuatFromEuler(const Vec3& degrees);

/// Euler angles in degrees of a rotation, each brought into [0, 360).
Vec3 EulerFromQuat(const Quat& q);

/// Brings an angle in degrees into [0, 360); values within a hair of a whole
/// degree are snapped to it so that repeated quarter turns stay exact.
float NormalizeAngle360(float degrees);

/// Signed shortest difference from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to);

/// A ray with a normalised direction.
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
  /// The point at `distance` along the ray.
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// Linear interpolation without clamping.
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace engine
