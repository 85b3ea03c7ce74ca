#pragma once
// A waiting area of a level template that names its lock node; configuration only.
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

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
