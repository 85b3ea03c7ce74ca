#pragma once
// Finds the interface pictures under a screen point, topmost first. Only
// raycast targets count, on enabled pictures of active nodes under enabled
// root canvases; canvas groups that let presses through, disabled nested
// canvases and rectangle masks that the point lies outside cut whole subtrees
// out. A picture's alpha does not matter: an invisible raycast target still
// catches presses (that is how full-screen blockers are made).
//
// Drawing order, bottom to top: camera and world-space canvases, then overlay
// canvases; within each, by increasing sorting order, then scene order; within
// a canvas, depth-first hierarchy order (a later picture covers an earlier one).

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;

/// One picture under the point; the pointers are good for the current frame only.
struct UiHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  /// The point in the picture's local space.
  Vec2 localPoint{0.0f};
};

class UiRaycaster {
 public:
  /// The enabled root canvases on active nodes, in drawing order, bottom first.
  static std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);
  /// The raycast-target pictures under a screen point, topmost first.
  static std::vector<UiHit> RaycastAll(const Scene& scene, const Vec2& screen);
};

}  // namespace engine
