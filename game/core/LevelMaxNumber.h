#pragma once
// Declared with the template's records, carrying a level count; nothing sends
// or handles it.

#include <cstdint>

#include "engine/events/EventRecord.h"

namespace game {

struct LevelMaxNumber {
  EVENT_RECORD(LevelMaxNumber, value)
  std::int32_t value;

  /// A record carrying `maxNumber`.
  explicit LevelMaxNumber(std::int32_t maxNumber) : value(maxNumber) {}
};

}  // namespace game
