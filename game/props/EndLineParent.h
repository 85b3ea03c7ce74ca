#pragma once
// Holder of a level template's end lines; a level finds the first one below
// its root.

#include "engine/core/Component.h"

namespace game {

class EndLineParent : public engine::Component {
  COMPONENT_TYPE(EndLineParent)
};

}  // namespace game
