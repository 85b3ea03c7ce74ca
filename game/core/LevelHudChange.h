#pragma once
// What a level load or restart means for the HUD. The level manager says what
// happened; the HUD decides what it shows, so the level code never reaches into
// the interface's fields. Sent at the moment the change happens and handled at
// once, so the HUD changes exactly when it did when it was written directly.

#include <cstdint>

#include "engine/events/EventRecord.h"

namespace game {

enum class LevelHudStage : std::int32_t {
  Loading,          // a level is being loaded: the props show, undo has nothing to take back
  TemplateStarted,  // a normal level's template started: the skip prop waits for its time
  Restarting,       // the level starts again: the props and the skip show, restart is held
  Restarted,        // the restart is under way: restart can be pressed again
};

struct LevelHudChange {
  EVENT_RECORD(LevelHudChange, stage)
  LevelHudStage stage;

  /// A change of the given stage.
  explicit LevelHudChange(LevelHudStage changeStage) : stage(changeStage) {}
};

}  // namespace game
