#pragma once
// Sent by the grid manager once per frame, after all per-frame updates, so the
// grid-occupancy props re-mark the cells they cover. A pure signal.

#include "engine/events/EventRecord.h"

namespace game {

struct UpdateGrid {
  EVENT_RECORD(UpdateGrid)
};

}  // namespace game
