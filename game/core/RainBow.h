#pragma once
// Starts the rainbow effect of a won level (after the last plug's win flash, or
// when the skip prop wins the level). A pure signal.

#include "engine/events/EventRecord.h"

namespace game {

struct RainBow {
  EVENT_RECORD(RainBow)
};

}  // namespace game
