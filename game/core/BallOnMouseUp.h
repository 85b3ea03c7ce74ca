#pragma once
// Pointer released from the template's ball; the car guide step shows its hand
// again. Nothing sends it in the plug game. A pure signal.

#include "engine/events/EventRecord.h"

namespace game {

struct BallOnMouseUp {
  EVENT_RECORD(BallOnMouseUp)
};

}  // namespace game
