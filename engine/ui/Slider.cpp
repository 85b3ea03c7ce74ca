/*
 * Keeps a raw number and derives from it the value read, the fraction shown and the anchors of the
 * fill and handle. Pointer input takes the opposite path: a screen point becomes a fraction along
 * the slider, then a value through SetNormalizedValue and SetValue, which redraws before it calls
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/UiSpace.h"

namespace engine {

float Slider::Clamp(float value) const {
  const float lo = std::min(minValue, maxValue);
  // Ordering the ends keeps std::clamp valid when minValue is above maxValue.
  const float hi = std::max(minValue, maxValue);
  if (std::isnan(value)) value = lo;
  value = std::clamp(value, lo, hi);
  if (wholeNumbers) value = std::round(value);
  return value;
}

float Slider::Value() const {
  // The stored number stays unclamped, so 5 reads as 1 in a range of 0..1 and as 5 once maxValue
  // becomes 10.
  return Clamp(value_);
}

void Slider::SetValue(float value) {
  const float before = Value();
  value_ = value;
  const float after = Value();
  UpdateVisuals();
  if (after != before) onValueChanged.Invoke(after);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = value;
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  if (minValue == maxValue) return 0.0f;
  // Also works for a descending range: from 10 to 0, value 2 gives (2 - 10) / (0 - 10) = 0.8.
  return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) return;
  SetValue(LerpUnclamped(minValue, maxValue, std::clamp(fraction, 0.0f, 1.0f)));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  // The range may have changed under a stored value.
  if (NormalizedValue() != shownFraction_) UpdateVisuals();
}

bool Slider::Reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

int Slider::Axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
  const float f = NormalizedValue();
  shownFraction_ = f;
  const int axis = Axis();
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 lo = fill->AnchorMin();
    Vec2 hi = fill->AnchorMax();
    // At fraction 0.3 a reversed fill spans 0.7 to 1 and the handle sits at 0.7. The anchors
    // across the slider keep their values.
    lo[axis] = Reversed() ? 1.0f - f : 0.0f;
    hi[axis] = Reversed() ? 1.0f : f;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo = handle->AnchorMin();
    Vec2 hi = handle->AnchorMax();
    lo[axis] = hi[axis] = Reversed() ? 1.0f - f : f;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(const Vec2& screen) {
  if (!IsInteractable()) return;
  // Measured along the area the fill or the handle moves in, as players see it.
  const RectTransform* area = nullptr;
  if (const RectTransform* handle = handleRect.Get(); handle && handle->GetNode().Parent())
    area = RectTransform::Of(*handle->GetNode().Parent());
  if (!area)
    if (const RectTransform* fill = fillRect.Get(); fill && fill->GetNode().Parent())
      area = RectTransform::Of(*fill->GetNode().Parent());
  if (!area) area = RectTransform::Of(GetNode());
  if (!area) return;
  const std::optional<Vec2> local = UiSpace::ScreenToLocalPoint(*area, screen);
  if (!local) return;
  const Rect r = area->GetRect();
  const int axis = Axis();
  const float length = axis == 0 ? r.width : r.height;
  if (length <= 0.0f) return;
  // In an area from -50 to 50, a local -20 gives 30 / 100 = 0.3, or 0.7 when reversed. Points
  // beyond the ends are clamped by SetNormalizedValue.
  float f = ((*local)[axis] - r.Min()[axis]) / length;
  if (Reversed()) f = 1.0f - f;
  SetNormalizedValue(f);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  SetFromPointer(event.position);
}

}  // namespace engine
