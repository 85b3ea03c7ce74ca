#pragma once
// A stage of the template's area unlocks was finished; the unlock manager shows
// the objects of stage `ProcessID`. A value record: build it with the field set,
// LockStruct{stage}.

#include <cstdint>

#include "engine/events/EventRecord.h"

namespace game {

struct LockStruct {
  EVENT_RECORD(LockStruct, ProcessID)
  std::int32_t ProcessID = 0;
};

}  // namespace game
