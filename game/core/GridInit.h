#pragma once
// Declared with the template's grid records; nothing sends or handles it.

#include "engine/events/EventRecord.h"

namespace game {

struct GridInit {
  EVENT_RECORD(GridInit)
};

}  // namespace game
