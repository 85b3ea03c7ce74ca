#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetNode());
}

void Selectable::Awake() {
  RectTransform::Require(GetNode());
  if (!targetGraphic) targetGraphic = GetNode().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = TintTarget()) g->SetTint(colors.normalColor);
}

// Canvas groups above may change at any time; the tint catches up every frame.
void Selectable::LateUpdate() {
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
  pressed_ = false;
  ApplyTint();
}

Graphic* Selectable::TintTarget() const {
  if (targetGraphic) return targetGraphic.Get();
  // A picture added after the widget is found too; a loader may set fields
  // before the widget is on a node.
  return NodePtr() ? GetNode().GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyTint() {
  Graphic* g = TintTarget();
  if (!g) return;
  if (!IsInteractable())
    g->SetTint(colors.disabledColor);
  else if (pressed_)
    g->SetTint(colors.pressedColor);
  else
    g->SetTint(colors.normalColor);
}

}  // namespace engine
