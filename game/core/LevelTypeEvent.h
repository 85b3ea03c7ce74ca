#pragma once
// Announces the type of the level being loaded, at the start of every load and
// restart, so the HUD can switch between its normal and challenge buttons.

#include "engine/events/EventRecord.h"
#include "game/core/LevelType.h"

namespace game {

struct LevelTypeEvent {
  EVENT_RECORD(LevelTypeEvent, type)
  LevelType type;

  /// Announces a load of a level of this type.
  explicit LevelTypeEvent(LevelType levelType) : type(levelType) {}
};

}  // namespace game
