#pragma once
// Marks a node as one panel of the interface (a full-screen or overlay page).
// The game's panel base derives from it; the headless runner's dump lists the
// active panels by finding these.

#include "engine/core/Component.h"

namespace engine {

class UiPanel : public Component {
  COMPONENT_TYPE(UiPanel)
};

}  // namespace engine
