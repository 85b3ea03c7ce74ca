#pragma once
// Sent after every refresh of the coin display so that the template's upgrade
// buttons re-check what they can afford. A pure signal.

#include "engine/events/EventRecord.h"

namespace game {

struct UpdateAllUIEvent {
  EVENT_RECORD(UpdateAllUIEvent)
};

}  // namespace game
