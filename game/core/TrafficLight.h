#pragma once
// A new signal for the template's traffic-light grid props; nothing in the plug
// game sends it.

#include "engine/events/EventRecord.h"
#include "game/core/TrafficLightType.h"

namespace game {

struct TrafficLight {
  EVENT_RECORD(TrafficLight, trafficLightType)
  TrafficLightType trafficLightType;

  /// Switches the lights to `type`.
  explicit TrafficLight(TrafficLightType type) : trafficLightType(type) {}
};

}  // namespace game
