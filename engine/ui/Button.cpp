/*
 * Passes a click on to the onClick handlers while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
