#pragma once
// A zone of stage `ProcessID` was unlocked; the process manager moves on to the
// next stage. `go` is the zone's node (none on a first start). Sent before the
// matching LockStruct. A value record: ProcessModel{stage, node}.

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/events/EventRecord.h"

namespace game {

struct ProcessModel {
  EVENT_RECORD(ProcessModel, ProcessID, go)
  std::int32_t ProcessID = 0;
  engine::Ref<engine::Node> go;
};

}  // namespace game
