#pragma once
// A waiting area of a level template that names its lock node; configuration only.

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class WaitingArea : public engine::Component {
  COMPONENT_TYPE(WaitingArea)

 public:
  engine::Ref<engine::Node> Locked;
};

}  // namespace game
