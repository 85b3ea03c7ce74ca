#pragma once
// Clips the interface below its node to its node's rectangle: pictures outside
// it are not drawn (the front end clips them) and cannot be pressed. A scroll
// view's viewport carries one so that list entries scrolled out of sight do
// not catch presses meant for what lies around the list.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectMask2D : public Component {
  COMPONENT_TYPE(RectMask2D)
 public:
  void Awake() override { RectTransform::Require(GetNode()); }
};

}  // namespace engine
