#pragma once
// Declared with the template's records; nothing sends or handles it (a won
// level is announced by LevelState).

#include "engine/events/EventRecord.h"

namespace game {

struct WinEvent {
  EVENT_RECORD(WinEvent)
};

}  // namespace game
