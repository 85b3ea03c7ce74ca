#include "engine/camera/FramingFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

// ln(100): a damping time covers 99% of the way.
constexpr float kDampingRate = 4.60517019f;

// How far a coordinate lies beyond +-halfZone, with its sign; 0 inside.
float BeyondZone(float value, float halfZone) {
  if (value > halfZone) return value - halfZone;
  if (value < -halfZone) return value + halfZone;
  return 0.0f;
}

// Clamp that tolerates limits given the wrong way round in a scene file.
float Within(float value, float a, float b) {
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace

float FramingFollower::DampedFraction(float damping, float deltaTime) {
  if (!(damping > 0.0f)) return 1.0f;
  if (!(deltaTime > 0.0f)) return 0.0f;
  return 1.0f - std::exp(-kDampingRate * deltaTime / damping);
}

LensSettings FramingFollower::Limit(const LensSettings& lens) const {
  LensSettings out = lens;
  out.fieldOfView = Within(lens.fieldOfView, minimumFOV, maximumFOV);
  out.orthographicSize = Within(lens.orthographicSize, minimumOrthoSize, maximumOrthoSize);
  return out;
}

void FramingFollower::MoveCamera(VirtualCamera& camera, float deltaTime, float aspect,
                                 bool orthographic, bool snap) const {
  const Node* target = camera.follow.Get();
  if (!target) return;
  Node& node = camera.GetNode();
  const Quat rotation = node.Rotation();
  const Vec3 aim = target->Position() + trackedObjectOffset;
  // The framed point in the camera's own axes.
  const Vec3 local = glm::inverse(rotation) * (aim - node.Position());

  const LensSettings view = Limit(camera.lens);
  const float halfHeight =
      orthographic ? view.orthographicSize
                   : std::tan(view.fieldOfView * kDegToRad * 0.5f) * std::max(local.z, 0.0f);
  const float halfWidth = halfHeight * aspect;
  // A camera placed at once centres its target; the dead zone only holds it back afterwards.
  const float zoneX = snap ? 0.0f : std::clamp(deadZoneWidth, 0.0f, 1.0f) * halfWidth;
  const float zoneY = snap ? 0.0f : std::clamp(deadZoneHeight, 0.0f, 1.0f) * halfHeight;

  Vec3 move(BeyondZone(local.x, zoneX), BeyondZone(local.y, zoneY), local.z - cameraDistance);
  if (!snap) {
    move.x *= DampedFraction(xDamping, deltaTime);
    move.y *= DampedFraction(yDamping, deltaTime);
    move.z *= DampedFraction(zDamping, deltaTime);
  }
  node.SetPosition(node.Position() + rotation * move);
}

}  // namespace engine
