#pragma once
// Asks the scene to put itself back the way a stage restarts, when a panel's
// way on (restart, next) finds no level manager to do it: a scene that lays
// its stage out by hand (the walking template's demo) listens and brings its
// character back to the start. A pure signal; no listener means nothing moves.

#include "engine/events/EventRecord.h"

namespace game {

struct SceneReset {
  EVENT_RECORD(SceneReset)
};

}  // namespace game
