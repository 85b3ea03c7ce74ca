#pragma once
// A marker a scene puts on a node whose clips carry events, so designers can
// find those nodes; it has no behaviour. (The leading underscore is the name
// scene files already use for it.)
// No scene of this game places one yet; it is kept as one of the template's
// ready-made parts for content that wants it.

#include "engine/core/Component.h"

namespace game {

class _AnimationEvent : public engine::Component {
  COMPONENT_TYPE(_AnimationEvent)
};

}  // namespace game
