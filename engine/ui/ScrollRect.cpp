/*
 * Turns scroll positions and pointer drags into movement of the content. NormalizedPosition,
 * SetAxis and OnDrag take both rectangles from GetBounds in the viewport's space, and the last two
 * work out an offset there and pass it to MoveContent, which writes the anchored position. No
 * scroll position is stored, so a read reflects where the content lies at that moment.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/UiSpace.h"

namespace engine {

void ScrollRect::Awake() {
  RectTransform::Require(GetNode());
}

const RectTransform* ScrollRect::View() const {
  if (const RectTransform* v = viewport.Get()) return v;
  return RectTransform::Of(GetNode());
}

bool ScrollRect::GetBounds(Bounds& out) const {
  const RectTransform* view = View();
  const RectTransform* moving = content.Get();
  if (!view || !moving) return false;
  out.view = view->GetRect();
  // The box starts inside out so that the first corner sets both ends. Going over the corners
  // gives an upright box even when the content is turned against the viewport.
  Vec2 lo(INFINITY);
  Vec2 hi(-INFINITY);
  for (const Vec3& corner : moving->GetWorldCorners()) {
    const Vec2 p(view->GetNode().InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  out.content = Rect::MinMax(lo, hi);
  return true;
}

Vec2 ScrollRect::NormalizedPosition() const {
  Bounds b;
  if (!GetBounds(b)) return Vec2(0.0f);
  Vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // With a view from 0 to 100 and content from -50 to 250, hidden is 200 and the position is (0
    // + 50) / 200 = 0.25.
    const float hidden = b.content.Size()[axis] - b.view.Size()[axis];
    if (hidden <= 1e-4f) continue;
    result[axis] = std::clamp((b.view.Min()[axis] - b.content.Min()[axis]) / hidden, 0.0f, 1.0f);
  }
  return result;
}

void ScrollRect::SetAxis(int axis, float value) {
  Bounds b;
  // std::clamp passes NaN through, which would end up in the content's position.
  if (!GetBounds(b) || std::isnan(value)) return;
  const float hidden = b.content.Size()[axis] - b.view.Size()[axis];
  if (hidden <= 1e-4f) return;
  // The inverse of NormalizedPosition: for view min 0, hidden 200 and value 0.25, the content's
  // min edge belongs at -50.
  const float wantedMin = b.view.Min()[axis] - std::clamp(value, 0.0f, 1.0f) * hidden;
  Vec2 offset(0.0f);
  offset[axis] = wantedMin - b.content.Min()[axis];
  MoveContent(offset);
}

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
  SetAxis(0, position.x);
  SetAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetAxis(1, value);
}

void ScrollRect::MoveContent(const Vec2& viewOffset) {
  RectTransform* moving = content.Get();
  const RectTransform* view = View();
  if (!moving || !view) return;
  // The offset is measured in the viewport; the anchored position lives in
  // the content's parent, which may be scaled or turned against it.
  const Node& viewNode = view->GetNode();
  // Subtracting two converted points cancels translation, leaving rotation and scale to act on the
  // offset.
  const Vec3 from = viewNode.TransformPoint(Vec3(0.0f));
  const Vec3 to = viewNode.TransformPoint(Vec3(viewOffset, 0.0f));
  const Node* parent = moving->GetNode().Parent();
  const Vec2 delta =
      parent ? Vec2(parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from))
             : Vec2(to - from);
  moving->SetAnchoredPosition(moving->AnchoredPosition() + delta);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const RectTransform* view = View();
  if (!view) return;
  const std::optional<Vec2> now = UiSpace::ScreenToLocalPoint(*view, event.position);
  const std::optional<Vec2> before =
      UiSpace::ScreenToLocalPoint(*view, event.position - event.delta);
  Bounds b;
  if (!now || !before || !GetBounds(b)) return;
  Vec2 offset = *now - *before;
  const bool allowed[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = b.content.Size()[axis] - b.view.Size()[axis];
    if (!allowed[axis] || hidden <= 1e-4f) {
      offset[axis] = 0.0f;
      continue;
    }
    // Keep the content covering the view: its min edge stays within [view.min - hidden, view.min].
    const float lo = b.view.Min()[axis] - hidden;
    const float hi = b.view.Min()[axis];
    // With view min 0, hidden 200 and content min -190, a drag of -30 is cut to -10.
    const float target = std::clamp(b.content.Min()[axis] + offset[axis], lo, hi);
    offset[axis] = target - b.content.Min()[axis];
  }
  if (offset != Vec2(0.0f)) MoveContent(offset);
}

}  // namespace engine
