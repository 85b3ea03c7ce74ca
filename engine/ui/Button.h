#pragma once
// A button: a click runs its onClick handlers, in the order added. A click is
// a press and a release both on the button (see UiEventSystem), and counts
// only while the button is active in the hierarchy, enabled and interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
  COMPONENT_TYPE(Button)
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
