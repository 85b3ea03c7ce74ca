#pragma once
// Pointer pressed on the template's ball; the car guide step hides its hand.
// Nothing sends it in the plug game. A pure signal.

#include "engine/events/EventRecord.h"

namespace game {

struct BallOnMouseDown {
  EVENT_RECORD(BallOnMouseDown)
};

}  // namespace game
