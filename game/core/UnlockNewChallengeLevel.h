#pragma once
// A new easy challenge level became available; the HUD marks its challenge
// button. A pure signal.

#include "engine/events/EventRecord.h"

namespace game {

struct UnlockNewChallengeLevel {
  EVENT_RECORD(UnlockNewChallengeLevel)
};

}  // namespace game
