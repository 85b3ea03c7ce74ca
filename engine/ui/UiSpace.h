#pragma once
// Conversions between the spaces of the interface:
//
//  - screen: pixels, origin bottom-left (as Input and Camera give them);
//  - world: for an overlay canvas world x and y are screen pixels; for a
//    camera or world-space canvas they are scene units;
//  - a rectangle's local space: canvas units relative to the node's pivot
//    (anchored positions of the node's children live in it);
//  - canvas space: the local space of the root canvas's rectangle, whose
//    origin is its pivot (normally the middle of the screen).
//
// A screen point is taken onto a widget's plane along the ray of the camera
// the widget is seen through: none for an overlay (straight down the z axis),
// the canvas camera for a screen-space-camera canvas, the event camera for a
// world-space one. Functions that take a camera use the one given, null
// meaning overlay; the others use the widget's own canvas.

#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Node;
class RectTransform;

class UiSpace {
 public:
  /// The camera a widget's canvas is seen through; null for an overlay or no canvas.
  static const Camera* EventCameraOf(const Node& widget);
  /// Screen pixels of a world point seen through a camera (null: overlay, x and y as they are).
  static Vec2 WorldToScreenPoint(const Camera* camera, const Vec3& world);
  /// WorldToScreenPoint of a rectangle's four corners, the view worked out once.
  static std::array<Vec2, 4> WorldToScreenPoints(const Camera* camera,
                                                 const std::array<Vec3, 4>& world);

  /// The world point on a rectangle's plane under a screen point; none when the
  /// plane is seen edge-on or lies behind the camera.
  static std::optional<Vec3> ScreenToWorldPointInRectangle(const RectTransform& rect,
                                                           const Vec2& screen,
                                                           const Camera* camera);
  /// The point in a rectangle's local space under a screen point, through `camera`.
  static std::optional<Vec2> ScreenToLocalPoint(const RectTransform& rect, const Vec2& screen,
                                                const Camera* camera);
  /// The same through the camera of the rectangle's own canvas.
  static std::optional<Vec2> ScreenToLocalPoint(const RectTransform& rect, const Vec2& screen);
  /// Screen pixels of a point in a rectangle's local space, through its canvas's camera.
  static Vec2 LocalToScreenPoint(const RectTransform& rect, const Vec2& local);
  /// The screen-pixel box around a rectangle's four corners.
  static Rect RectToScreen(const RectTransform& rect);
  /// Whether a screen point falls inside a rectangle, seen through `camera`.
  static bool ContainsScreenPoint(const RectTransform& rect, const Vec2& screen,
                                  const Camera* camera);
  /// The same through the camera of the rectangle's own canvas.
  static bool ContainsScreenPoint(const RectTransform& rect, const Vec2& screen);

  /// The point in canvas space under a screen point.
  static std::optional<Vec2> ScreenToCanvasPoint(const Canvas& canvas, const Vec2& screen);
  /// Screen pixels of a point in canvas space.
  static Vec2 CanvasToScreenPoint(const Canvas& canvas, const Vec2& canvasPoint);
  /// The point in canvas space over a world point of the scene, seen through
  /// `sceneCamera` (the main camera in the game).
  static std::optional<Vec2> WorldToCanvasPoint(const Canvas& canvas, const Camera& sceneCamera,
                                                const Vec3& world);
};

}  // namespace engine
