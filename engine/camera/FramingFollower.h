#pragma once
// The position stage of a virtual camera on the same node: it keeps the follow
// target's point (its position plus trackedObjectOffset, in world axes) on the
// camera's forward axis, cameraDistance in front of the camera, without ever
// turning the camera. Seen from above, that slides the camera over the target
// at a fixed height.
//
// The correction is split along the camera's own axes -- x (screen right), y
// (screen up) and z (depth) -- and each part is damped on its own. A damping d
// is the time in seconds in which the camera covers 99% of a standing offset:
// each frame it moves the fraction 1 - exp(-ln(100) * dt / d) of what is left,
// which gives the same path whatever the frame rate; d = 0 moves at once.
// While the target stays inside the dead zone (a rectangle around the screen
// centre, as fractions of the screen) the camera does not slide at all; once
// it leaves, the camera slides only until the target is back on its edge. A
// camera placed at once (first update after it is switched on) centres its
// target regardless of the dead zone.
// The lens of the virtual camera is kept within the field of view and
// orthographic size limits below.

#include "engine/camera/LensSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class VirtualCamera;

class FramingFollower : public Component {
  COMPONENT_TYPE(FramingFollower)
 public:
  /// Distance from the camera to the framed point along the camera's forward axis.
  float cameraDistance = 10.0f;
  /// Added to the follow target's world position to give the framed point.
  Vec3 trackedObjectOffset{0.0f};
  /// Seconds to cover 99% of an offset along the camera's right, up and forward axes.
  float xDamping = 1.0f;
  float yDamping = 1.0f;
  float zDamping = 1.0f;
  /// Width and height of the dead zone as fractions (0..1) of the screen.
  float deadZoneWidth = 0.0f;
  float deadZoneHeight = 0.0f;
  /// Range the lens field of view (degrees) is kept in.
  float minimumFOV = 1.0f;
  float maximumFOV = 179.0f;
  /// Range the lens orthographic size is kept in.
  float minimumOrthoSize = 0.01f;
  float maximumOrthoSize = 5000.0f;

  /// Slides the virtual camera's node toward its framing for one frame; with
  /// snap it goes there at once. The aspect and projection mode of the camera
  /// that will show it size the dead zone.
  void MoveCamera(VirtualCamera& camera, float deltaTime, float aspect, bool orthographic,
                  bool snap) const;
  /// The lens with its field of view and orthographic size brought into the limits.
  LensSettings Limit(const LensSettings& lens) const;
  /// Fraction of a standing offset covered in one step of deltaTime seconds.
  static float DampedFraction(float damping, float deltaTime);
};

}  // namespace engine
