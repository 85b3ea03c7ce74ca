#pragma once
// Base of the widgets the player works with (buttons, sliders): whether the
// widget takes the pointer now, and the colour tint that shows it on the
// target picture (normal, pressed, disabled). A widget takes the pointer when
// it is enabled on an active node, its own flag is set and no canvas group
// above it switches interaction off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventHandler.h"

namespace engine {

class Selectable : public Component, public PointerEventHandler {
 public:
  /// The picture the tint is laid on; when none is set, the picture on the widget's node.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  /// The widget's own interactable flag.
  bool Interactable() const { return interactable_; }
  /// Sets the widget's own flag; the tint follows at once.
  void SetInteractable(bool interactable);
  /// Whether the widget takes the pointer now: active, enabled, its flag set, no group against it.
  bool IsInteractable() const;
  /// Whether a press on the widget is held now.
  bool IsPressed() const { return pressed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  Selectable() = default;
  /// Lays the tint of the current state on the target picture.
  void ApplyTint();
  /// The picture the tint goes on, or null.
  Graphic* TintTarget() const;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
