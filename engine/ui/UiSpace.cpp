/*
 * Converts points between screen, world, rectangle and canvas space with static functions that
 * keep no state. Screen points reach a rectangle by casting a ray onto its plane and then undoing
 * the node's transform; the way back transforms to world first and then projects. The overloads
 * without a camera and the canvas functions look the camera up and pass on to the same few core
 * conversions.
 */
#include "engine/ui/UiSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const Camera* UiSpace::EventCameraOf(const Node& widget) {
  const Canvas* canvas = Canvas::RootCanvasOf(widget);
  return canvas ? canvas->EventCamera() : nullptr;
}

Vec2 UiSpace::WorldToScreenPoint(const Camera* camera, const Vec3& world) {
  if (!camera) return Vec2(world);
  return Vec2(camera->WorldToScreenPoint(world));
}

std::array<Vec2, 4> UiSpace::WorldToScreenPoints(const Camera* camera,
                                                 const std::array<Vec3, 4>& world) {
  std::array<Vec2, 4> screen;
  if (!camera) {
    for (std::size_t i = 0; i < world.size(); ++i) screen[i] = Vec2(world[i]);
    return screen;
  }
  std::array<Vec3, 4> points;
  camera->WorldToScreenPoints(world.data(), points.data(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) screen[i] = Vec2(points[i]);
  return screen;
}

std::optional<Vec3> UiSpace::ScreenToWorldPointInRectangle(const RectTransform& rect,
                                                           const Vec2& screen,
                                                           const Camera* camera) {
  // The node's position is read next, so pending layout has to be settled first or the plane would
  // be the old one.
  rect.EnsureLayout();
  const Node& node = rect.GetNode();
  const Vec3 planePoint = node.Position();
  const Vec3 normal = node.Rotation() * Vec3(0.0f, 0.0f, 1.0f);
  Ray ray;
  if (camera) {
    ray = camera->ScreenPointToRay(screen);
  } else {
    // Overlay: world x and y are pixels; the ray runs straight along z through
    // any depth the widget may sit at.
    ray = Ray{Vec3(screen, planePoint.z), Vec3(0.0f, 0.0f, 1.0f)};
  }
  const float facing = glm::dot(normal, ray.direction);
  // The plane is nearly edge-on here, and dividing by so small a value would throw the point far
  // away.
  if (std::abs(facing) < 1e-6f) return std::nullopt;
  // With the ray starting at z -10 along +z and an unrotated widget at z 0, facing is 1 and the
  // distance is 10.
  const float distance = glm::dot(planePoint - ray.origin, normal) / facing;
  // Only a camera has a behind. An overlay ray starts at the widget's own depth, so a tilted
  // widget can rightly be met at a negative distance.
  if (camera && distance < 0.0f) return std::nullopt;
  return ray.GetPoint(distance);
}

std::optional<Vec2> UiSpace::ScreenToLocalPoint(const RectTransform& rect, const Vec2& screen,
                                                const Camera* camera) {
  const std::optional<Vec3> world = ScreenToWorldPointInRectangle(rect, screen, camera);
  if (!world) return std::nullopt;
  // The world point lies on the rectangle's plane, so its local z is about zero and can be
  // dropped.
  return Vec2(rect.GetNode().InverseTransformPoint(*world));
}

std::optional<Vec2> UiSpace::ScreenToLocalPoint(const RectTransform& rect, const Vec2& screen) {
  return ScreenToLocalPoint(rect, screen, EventCameraOf(rect.GetNode()));
}

Vec2 UiSpace::LocalToScreenPoint(const RectTransform& rect, const Vec2& local) {
  rect.EnsureLayout();
  const Vec3 world = rect.GetNode().TransformPoint(Vec3(local, 0.0f));
  return WorldToScreenPoint(EventCameraOf(rect.GetNode()), world);
}

Rect UiSpace::RectToScreen(const RectTransform& rect) {
  const Camera* camera = EventCameraOf(rect.GetNode());
  // Starting from inverted infinities lets the first corner set both bounds. For a turned
  // rectangle the box is larger than the rectangle itself: a square of side 2 turned by 45 degrees
  // gives a box about 2.83 wide.
  Vec2 lo(INFINITY);
  Vec2 hi(-INFINITY);
  for (const Vec2& p : WorldToScreenPoints(camera, rect.GetWorldCorners())) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo, hi);
}

bool UiSpace::ContainsScreenPoint(const RectTransform& rect, const Vec2& screen,
                                  const Camera* camera) {
  const std::optional<Vec2> local = ScreenToLocalPoint(rect, screen, camera);
  // A point that cannot be taken onto the plane counts as outside. The test is made in local
  // space, so it stays exact for turned rectangles, unlike one against the box from RectToScreen.
  return local && rect.GetRect().Contains(*local);
}

bool UiSpace::ContainsScreenPoint(const RectTransform& rect, const Vec2& screen) {
  return ContainsScreenPoint(rect, screen, EventCameraOf(rect.GetNode()));
}

std::optional<Vec2> UiSpace::ScreenToCanvasPoint(const Canvas& canvas, const Vec2& screen) {
  // A nested canvas is swapped for its root, so points from different canvases under one root
  // share the same origin.
  const Canvas& root = canvas.RootCanvas();
  const RectTransform* rect = RectTransform::Of(root.GetNode());
  if (!rect) return std::nullopt;
  return ScreenToLocalPoint(*rect, screen, root.EventCamera());
}

Vec2 UiSpace::CanvasToScreenPoint(const Canvas& canvas, const Vec2& canvasPoint) {
  const Canvas& root = canvas.RootCanvas();
  // A root without a rectangle still converts through its node's transform, whereas
  // ScreenToCanvasPoint returns none for it.
  if (const RectTransform* rect = RectTransform::Of(root.GetNode())) rect->EnsureLayout();
  const Vec3 world = root.GetNode().TransformPoint(Vec3(canvasPoint, 0.0f));
  return WorldToScreenPoint(root.EventCamera(), world);
}

std::optional<Vec2> UiSpace::WorldToCanvasPoint(const Canvas& canvas, const Camera& sceneCamera,
                                                const Vec3& world) {
  // Two cameras may be involved: the scene camera projects the point to pixels, then the canvas's
  // own event camera takes those pixels onto the canvas plane.
  return ScreenToCanvasPoint(canvas, Vec2(sceneCamera.WorldToScreenPoint(world)));
}

}  // namespace engine
