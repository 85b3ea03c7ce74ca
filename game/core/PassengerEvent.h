#pragma once
// Declared with the template's records, carrying a sideways offset; nothing
// sends or handles it.

#include "engine/core/Math.h"
#include "engine/events/EventRecord.h"

namespace game {

struct PassengerEvent {
  EVENT_RECORD(PassengerEvent, offset)
  engine::Vec3 offset;

  /// An offset of `x` along the X axis.
  explicit PassengerEvent(float x) : offset(x, 0.0f, 0.0f) {}
};

}  // namespace game
