#pragma once
// A camera on a node: orthographic or perspective projection looking along the
// node's +Z axis, a viewport on the screen, and the conversions between world,
// viewport and screen space that pointer input, the interface and framing use.
// Screen points are pixels with the origin at the bottom-left corner; the z of
// a screen point is the distance in front of the camera along its forward axis.

#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A rectangle in normalised (0..1) or pixel units, origin bottom-left.
struct ViewRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;

  /// Fields as files spell them.
  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("x", &ViewRect::x).Field("y", &ViewRect::y);
    f.Field("width", &ViewRect::width).Field("height", &ViewRect::height);
  }
};

class Camera : public Component {
  COMPONENT_TYPE(Camera)
 public:
  bool orthographic = false;
  /// Half the height of the view in world units (orthographic).
  float orthographicSize = 5.0f;
  /// The narrowest width over height the orthographic size is meant for: a
  /// narrower viewport shows more height instead of losing width, so a view
  /// framed for a portrait phone keeps its sides on a taller one. 0 keeps the
  /// height at the orthographic size on every shape.
  float narrowestAspect = 0.0f;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// Part of the screen drawn into, normalised.
  ViewRect rect;
  /// Cameras draw in increasing depth order.
  float depth = 0.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /// Bit mask of the layers this camera sees.
  int cullingMask = -1;

  /// What is wrong with a field of view read from a file, or an empty text: the
  /// projection needs an angle strictly between 0 and 180 degrees.
  static std::string FieldOfViewProblem(const float& degrees);
  /// What is wrong with an orthographic size read from a file, or an empty text:
  /// a view of no height (or a negative one) sees nothing.
  static std::string OrthographicSizeProblem(const float& size);

  /// The first enabled camera tagged "MainCamera" in the running scene, or null.
  static Camera* Main();

  /// The viewport in screen pixels.
  ViewRect PixelRect() const;
  /// Width over height of the viewport.
  float Aspect() const;
  /// Half the height the orthographic view shows: the orthographic size, grown on a viewport
  /// narrower than `narrowestAspect` so the width stays.
  float OrthographicHalfHeight() const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  /// Screen pixels (x, y) and distance in front of the camera (z) of a world point.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  /// WorldToScreenPoint of several points, the view worked out once for all of them.
  void WorldToScreenPoints(const Vec3* world, Vec3* screen, std::size_t count) const;
  /// The world point at screen pixels (x, y), z world units in front of the camera.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  /// Normalised viewport coordinates (0..1) and distance of a world point.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  /// The world point at a viewport point (0..1) and distance.
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  /// The ray from the camera through a screen point.
  Ray ScreenPointToRay(const Vec2& screen) const;

  /// Joins the render service's cameras.
  void OnEnable() override;
  /// Leaves the render service's cameras.
  void OnDisable() override;

 private:
  Vec3 ViewportToScreen(const Vec3& viewport) const;
  Vec3 ScreenToViewport(const Vec3& screen) const;
};

}  // namespace engine
