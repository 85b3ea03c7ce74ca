/*
 * Walks each root canvas in drawing order, collecting the pictures under the point, then reverses
 * the result so the topmost comes first. Collector does the walk for one canvas, and cutting a
 * node there cuts everything beneath it.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {

namespace {

struct Collector {
  Vec2 screen;
  const Camera* camera;
  Canvas* canvas;
  std::vector<UiHit>& hits;

  void Visit(const Node& node) {
    if (&node != &canvas->GetNode())
      if (const Canvas* nested = node.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
    // One enabled group that lets presses through is enough; a group further down cannot bring its
    // subtree back.
    for (const CanvasGroup* group : node.GetComponents<CanvasGroup>())
      if (group->Enabled() && !group->blocksRaycasts) return;
    const RectTransform* rect = RectTransform::Of(node);
    // The mask is tested before the node's own pictures, so it clips those too. Without a
    // rectangle it clips nothing.
    if (const RectMask2D* mask = node.GetComponent<RectMask2D>(); mask && mask->Enabled() && rect)
      if (!UiSpace::ContainsScreenPoint(*rect, screen, camera)) return;
    if (rect) {
      for (Graphic* graphic : node.GetComponents<Graphic>()) {
        if (!graphic->Enabled() || !graphic->raycastTarget) continue;
        const std::optional<Vec2> local = UiSpace::ScreenToLocalPoint(*rect, screen, camera);
        // The hit records the root canvas even for a picture under a nested one, whose sorting
        // order plays no part here.
        if (local && rect->GetRect().Contains(*local))
          hits.push_back(UiHit{graphic, canvas, *local});
      }
    }
    for (const auto& child : node.Children())
      if (child->ActiveSelf()) Visit(*child);
  }
};

}  // namespace

std::vector<Canvas*> UiRaycaster::CanvasesInDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : scene.FindComponents<Canvas>())
    if (canvas->Enabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
  // A camera canvas of order 5, an overlay of order 0 and a camera canvas of order 1 sort to
  // camera 1, camera 5, overlay 0. Stability keeps ties in the order found.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool overlayA = a->EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    const bool overlayB = b->EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    if (overlayA != overlayB) return overlayB;
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

std::vector<UiHit> UiRaycaster::RaycastAll(const Scene& scene, const Vec2& screen) {
  std::vector<UiHit> result;
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(scene);
  std::vector<UiHit> inCanvas;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    inCanvas.clear();
    Collector{screen, canvas->EventCamera(), canvas, inCanvas}.Visit(canvas->GetNode());
    // Both levels are reversed: a lower canvas drawing A, B and an upper one drawing C, D give D,
    // C, B, A.
    result.insert(result.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  return result;
}

}  // namespace engine
