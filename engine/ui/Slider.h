#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle that
// stretches with it and a handle that rides its end, and set by pressing or
// dragging along the slider. The value always reads within the range (and
// whole when wholeNumbers is set), whatever was stored or loaded; listeners
// hear of a change of the value read, not of every write.

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
  COMPONENT_TYPE(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  /// Stretched from the start of the slider to the value (anchors are driven).
  Ref<RectTransform> fillRect;
  /// Placed at the value (anchors are driven).
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  /// The value, within the range.
  float Value() const;
  /// Sets the value and tells the listeners when the value read changed.
  void SetValue(float value);
  /// Sets the value without telling anyone (loading, resets).
  void SetValueWithoutNotify(float value);
  /// The value as a fraction of the range, 0..1.
  float NormalizedValue() const;
  /// Sets the value from a fraction of the range.
  void SetNormalizedValue(float fraction);

  void OnEnable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 private:
  float Clamp(float value) const;
  void UpdateVisuals();
  void SetFromPointer(const Vec2& screen);
  bool Reversed() const;
  int Axis() const;

  float value_ = 0.0f;
  float shownFraction_ = -1.0f;
};

}  // namespace engine
