#pragma once
// The rectangle of an interface node: where it sits in its parent's rectangle
// (anchors, pivot, anchored position) and how big it is (size delta). The
// rectangle transform drives the node's local x and y, so world positions of
// widgets are real positions: on an overlay canvas a widget's world x and y
// are its screen pixels.
//
// Layout is lazy and cheap: every query (GetRect, AnchoredPosition, the
// conversions of UiSpace) lays out the chain from the topmost rectangle above
// down to this node first, setters lay out the node's subtree at once (when
// the component is awake), and what setters cannot see (a new parent, a grid
// gaining or losing a child, a canvas changing size) marks the rectangle
// dirty; the event system's UiLayout lays out the dirty ones before pointer
// handling and before drawing. A frame in which nothing changed lays out
// nothing.
//
// The anchored position follows whoever moved the node last: set it through
// SetAnchoredPosition, or move the node itself (tweens, coin flights set world
// positions) and the anchored position is read back from the new place. When
// the parent's rectangle changes the anchored position is kept and the node
// moves with its anchors. Before its first layout the rectangle transform's
// own values rule, so a scene file places interface nodes through them.

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Node;
class UiLayout;

class RectTransform : public Component {
  COMPONENT_TYPE(RectTransform)
 public:
  /// The rectangle transform of a node, or null.
  static RectTransform* Of(const Node& node);
  /// The node's rectangle transform, added when it has none.
  static RectTransform& Require(Node& node);

  // --- placement in the parent's rectangle (fractions of it) ----------------
  /// Lower-left anchor.
  Vec2 AnchorMin() const { return anchorMin_; }
  /// Moves the lower-left anchor; the anchored position is kept.
  void SetAnchorMin(const Vec2& anchor);
  /// Upper-right anchor.
  Vec2 AnchorMax() const { return anchorMax_; }
  /// Moves the upper-right anchor; the anchored position is kept.
  void SetAnchorMax(const Vec2& anchor);
  /// Sets both anchors in one layout.
  void SetAnchors(const Vec2& min, const Vec2& max);
  /// The point of the rectangle (fractions of its size) that sits on the node's origin.
  Vec2 Pivot() const { return pivot_; }
  /// Moves the pivot; the anchored position is kept, so the rectangle shifts.
  void SetPivot(const Vec2& pivot);
  /// Size beyond the span of the anchors, in the parent's units.
  Vec2 SizeDelta() const { return sizeDelta_; }
  /// Resizes; the pivot stays where it is.
  void SetSizeDelta(const Vec2& size);

  /// Offset of the pivot from the anchors' reference point.
  Vec2 AnchoredPosition() const;
  /// Moves the node so that its pivot sits at this offset from the anchors.
  void SetAnchoredPosition(const Vec2& position);
  /// The anchored position with the node's local z.
  Vec3 AnchoredPosition3D() const;
  /// Sets the anchored position and the local z.
  void SetAnchoredPosition3D(const Vec3& position);

  // --- the computed rectangle ---------------------------------------------------
  /// The rectangle in the node's own space, relative to its pivot.
  Rect GetRect() const;
  /// The rectangle's size.
  Vec2 Size() const { return GetRect().Size(); }
  /// Changes the size delta so that the rectangle gets this size under the current anchors.
  void SetSize(const Vec2& size);
  /// World positions of the corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> GetWorldCorners() const;
  /// The same, with the rectangle they came from in `rect` (one layout for both).
  std::array<Vec3, 4> GetWorldCorners(Rect& rect) const;

  /// Lays out the chain from the topmost rectangle above down to this node now.
  void EnsureLayout() const;
  /// Lays out this node and everything below it now.
  void ForceUpdate() const;
  /// Lays out every rectangle tree at or under `root`.
  static void LayoutTree(const Node& root);

  /// For layout groups: places the node as the group dictates, taking effect
  /// with the layout that is running.
  void SetDriven(const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& sizeDelta,
                 const Vec2& anchoredPosition);

  void Awake() override;
  /// Joins the interface layout and places the node.
  void OnEnable() override;
  /// Leaves the interface layout.
  void OnDisable() override;

 private:
  friend class UiLayout;
  void LayoutSubtree(const Rect& parentRect) const;
  void LayoutSelf(const Rect& parentRect) const;
  void ArrangeChildren() const;
  /// After a change of the node's own values: lay out now if the node is live.
  void Relayout() const;
  Vec2 AnchorReference(const Rect& parentRect) const;
  /// Places a canvas's node over the screen again when its size still fits;
  /// false when the rectangle must be laid out anew.
  bool FollowCanvas(const Canvas& canvas) const;

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100.0f};

  // Layout state: the anchored position, and what the last layout wrote, so a
  // node moved from outside can be told apart from one moved by its parent.
  mutable Vec2 anchored_{0.0f};
  mutable bool anchoredPending_ = false;
  mutable std::optional<float> pendingZ_;
  mutable bool laidOut_ = false;
  mutable Vec2 writtenLocal_{0.0f};
  mutable Vec2 lastReference_{0.0f};
  mutable Ref<Node> lastParent_;
  mutable Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  mutable bool drivenByCanvas_ = false;  // the last layout took the canvas's size
  // Kept by UiLayout: whether this rectangle takes part, and waits for a layout.
  bool inLayout_ = false;
  mutable bool layoutDirty_ = false;
};

}  // namespace engine
