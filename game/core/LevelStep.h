#pragma once
// Moves used by one pointer release on a plug; the level message lowers its
// move count by `count`. A count of 0 only refreshes the move display.

#include <cstdint>

#include "engine/events/EventRecord.h"

namespace game {

struct LevelStep {
  EVENT_RECORD(LevelStep, count)
  std::int32_t count = 1;

  /// One move.
  LevelStep() = default;
  /// `moves` moves (0 refreshes the display without counting).
  explicit LevelStep(std::int32_t moves) : count(moves) {}
};

}  // namespace game
