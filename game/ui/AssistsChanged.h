#pragma once
// Announces that the player turned the assists on or off in the settings
// window, so every assist button on the HUD shows or hides at once.

#include "engine/events/EventRecord.h"

namespace game {

struct AssistsChanged {
  EVENT_RECORD(AssistsChanged, on)
  bool on = false;

  /// The switch as it now stands.
  explicit AssistsChanged(bool isOn) : on(isOn) {}
};

}  // namespace game
