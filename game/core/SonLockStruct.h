#pragma once
// A lock item of stage `ProcessID` was unlocked; the sub-unlock manager shows
// the objects under it. A value record: SonLockStruct{stage}.

#include <cstdint>

#include "engine/events/EventRecord.h"

namespace game {

struct SonLockStruct {
  EVENT_RECORD(SonLockStruct, ProcessID)
  std::int32_t ProcessID = 0;
};

}  // namespace game
