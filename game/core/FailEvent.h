#pragma once
// Declared with the template's records; nothing sends or handles it (a lost
// level is announced by LevelState).

#include "engine/events/EventRecord.h"

namespace game {

struct FailEvent {
  EVENT_RECORD(FailEvent)
};

}  // namespace game
