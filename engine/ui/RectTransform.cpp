#include "engine/ui/RectTransform.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"

namespace engine {

RectTransform* RectTransform::Of(const Node& node) {
  return node.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Require(Node& node) {
  if (RectTransform* rect = Of(node)) return *rect;
  return *node.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
  if (Of(GetNode()) != this)
    Log::Error("node '" + GetNode().Path() +
               "' has two RectTransform components; the first one places it, remove the other");
}

// A node that wakes (a loaded scene, a copy, a shown panel) is placed at once;
// a grid above it makes room for it at the next layout.
void RectTransform::OnEnable() {
  UiLayout* layout = UiEventSystem::LayoutOf(*this);
  if (layout) layout->AddRect(*this);
  EnsureLayout();
  if (layout) layout->MarkGridAbove(GetNode());
}

void RectTransform::OnDisable() {
  if (UiLayout* layout = UiEventSystem::LayoutOf(*this)) {
    layout->MarkGridAbove(GetNode());
    layout->RemoveRect(*this);
  }
}

// --- values -------------------------------------------------------------------

void RectTransform::SetAnchorMin(const Vec2& anchor) {
  anchorMin_ = anchor;
  Relayout();
}

void RectTransform::SetAnchorMax(const Vec2& anchor) {
  anchorMax_ = anchor;
  Relayout();
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Relayout();
}

void RectTransform::SetPivot(const Vec2& pivot) {
  pivot_ = pivot;
  Relayout();
}

void RectTransform::SetSizeDelta(const Vec2& size) {
  sizeDelta_ = size;
  Relayout();
}

Vec2 RectTransform::AnchoredPosition() const {
  EnsureLayout();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
  anchored_ = position;
  anchoredPending_ = true;
  Relayout();
}

Vec3 RectTransform::AnchoredPosition3D() const {
  EnsureLayout();
  return Vec3(anchored_, GetNode().LocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vec3& position) {
  // Kept with the anchored position: a loader may set it before the component is on a node.
  pendingZ_ = position.z;
  SetAnchoredPosition(Vec2(position));
}

Rect RectTransform::GetRect() const {
  EnsureLayout();
  return rect_;
}

void RectTransform::SetSize(const Vec2& size) {
  const Node* parent = GetNode().Parent();
  const RectTransform* parentRect = parent ? Of(*parent) : nullptr;
  const Vec2 parentSize = parentRect ? parentRect->GetRect().Size() : Vec2(0.0f);
  SetSizeDelta(size - (anchorMax_ - anchorMin_) * parentSize);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect rect;
  return GetWorldCorners(rect);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners(Rect& rect) const {
  rect = GetRect();
  const Rect& r = rect;
  // One matrix for the four corners: each TransformPoint would build it anew.
  const Mat4 m = GetNode().LocalToWorldMatrix();
  const auto at = [&m](float x, float y) { return Vec3(m * Vec4(x, y, 0.0f, 1.0f)); };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height),
          at(r.x + r.width, r.y)};
}

void RectTransform::SetDriven(const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& sizeDelta,
                              const Vec2& anchoredPosition) {
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  sizeDelta_ = sizeDelta;
  anchored_ = anchoredPosition;
  anchoredPending_ = true;
}

// --- layout -------------------------------------------------------------------

void RectTransform::Relayout() const {
  // Before the component wakes (a loader filling fields, a template) nothing
  // is laid out, so the order in which fields arrive does not matter.
  if (IsAwake()) ForceUpdate();
}

void RectTransform::ForceUpdate() const {
  layoutDirty_ = false;
  EnsureLayout();
  ArrangeChildren();
  for (const auto& child : GetNode().Children())
    if (const RectTransform* rect = Of(*child)) rect->LayoutSubtree(rect_);
}

void RectTransform::LayoutTree(const Node& root) {
  if (const RectTransform* rect = Of(root)) {
    const Node* parent = root.Parent();
    const RectTransform* parentRect = parent ? Of(*parent) : nullptr;
    if (parentRect) {
      rect->ForceUpdate();
    } else {
      rect->LayoutSubtree(Rect{});
    }
    return;
  }
  for (const auto& child : root.Children()) LayoutTree(*child);
}

void RectTransform::EnsureLayout() const {
  // Lays out the chain from the topmost rectangle above down to this one; a
  // node without a rectangle transform ends the chain.
  const Node* parent = GetNode().Parent();
  const RectTransform* parentRect = parent ? Of(*parent) : nullptr;
  if (!parentRect) {
    LayoutSelf(Rect{});
    return;
  }
  parentRect->EnsureLayout();
  parentRect->ArrangeChildren();
  LayoutSelf(parentRect->rect_);
}

void RectTransform::LayoutSubtree(const Rect& parentRect) const {
  layoutDirty_ = false;
  LayoutSelf(parentRect);
  ArrangeChildren();
  for (const auto& child : GetNode().Children())
    if (const RectTransform* rect = Of(*child)) rect->LayoutSubtree(rect_);
}

void RectTransform::ArrangeChildren() const {
  const GridLayoutGroup* grid = GetNode().GetComponent<GridLayoutGroup>();
  if (grid && grid->IsActiveAndEnabled()) grid->Arrange(rect_);
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  return parentRect.Min() + parentRect.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::LayoutSelf(const Rect& parentRect) const {
  Node& node = GetNode();
  const Canvas* canvas = node.GetComponent<Canvas>();
  if (canvas && canvas->DrivesLayout()) {
    const Vec2 size = canvas->DrivenSize();
    rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    canvas->PlaceOverScreen(pivot_);
    anchored_ = Vec2(0.0f);
    anchoredPending_ = false;
    laidOut_ = true;
    drivenByCanvas_ = true;
    writtenLocal_ = Vec2(node.LocalPosition());
    lastParent_ = node.Parent();
    return;
  }
  const Vec2 reference = AnchorReference(parentRect);
  Vec3 local = node.LocalPosition();
  if (laidOut_ && !anchoredPending_ && Vec2(local) != writtenLocal_) {
    // Moved from outside since the last layout: read the anchored position back
    // from where the node is, against the parent it was moved under.
    const bool sameParent = lastParent_.Get() == node.Parent();
    anchored_ = Vec2(local) - (sameParent ? lastReference_ : reference);
  }
  local.x = reference.x + anchored_.x;
  local.y = reference.y + anchored_.y;
  if (pendingZ_) local.z = *pendingZ_;
  pendingZ_.reset();
  node.SetLocalPosition(local);
  const Vec2 size = (anchorMax_ - anchorMin_) * parentRect.Size() + sizeDelta_;
  rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  anchoredPending_ = false;
  laidOut_ = true;
  drivenByCanvas_ = false;
  writtenLocal_ = Vec2(local);
  lastReference_ = reference;
  lastParent_ = node.Parent();
}

bool RectTransform::FollowCanvas(const Canvas& canvas) const {
  if (layoutDirty_) return true;  // laid out in this update anyway
  const bool drives = canvas.DrivesLayout();
  if (drives != drivenByCanvas_) return false;
  // Only the node's first canvas places it (see LayoutSelf).
  if (!drives || GetNode().GetComponent<Canvas>() != &canvas) return true;
  if (canvas.DrivenSize() != rect_.Size()) return false;
  canvas.PlaceOverScreen(pivot_);
  writtenLocal_ = Vec2(GetNode().LocalPosition());
  return true;
}

}  // namespace engine
