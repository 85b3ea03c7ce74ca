#pragma once
// A scroll view: a content rectangle larger than the viewport, moved by
// dragging inside the view or by setting the normalised position. Position 0
// puts the content's left (bottom) edge on the viewport's left (bottom) edge, 1
// its right (top) edge on the viewport's; a list that starts at the top reads
// vertical 1. Dragging stops at the ends. An axis along which the content fits
// inside the viewport does not scroll and reads 0.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public PointerEventHandler {
  COMPONENT_TYPE(ScrollRect)
 public:
  Ref<RectTransform> content;
  /// The visible window; none means the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  /// Horizontal (x) and vertical (y) position, each 0..1.
  Vec2 NormalizedPosition() const;
  /// Scrolls both axes to a position (each kept within 0..1).
  void SetNormalizedPosition(const Vec2& position);
  /// The horizontal position alone.
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  /// Scrolls horizontally only.
  void SetHorizontalNormalizedPosition(float value);
  /// The vertical position alone (1 at the top).
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  /// Scrolls vertically only.
  void SetVerticalNormalizedPosition(float value);

  void Awake() override;
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 private:
  struct Bounds {
    Rect view;
    Rect content;
  };
  /// The viewport and the content, both in the viewport's space.
  bool GetBounds(Bounds& out) const;
  const RectTransform* View() const;
  /// Moves the content by an offset given in the viewport's space.
  void MoveContent(const Vec2& viewOffset);
  void SetAxis(int axis, float value);
};

}  // namespace engine
