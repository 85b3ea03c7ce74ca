#pragma once
// Declared with the template's records, carrying a tips text; nothing sends or
// handles it.

#include <string>
#include <utility>

#include "engine/events/EventRecord.h"

namespace game {

struct TurnCenterMsg {
  EVENT_RECORD(TurnCenterMsg, tips)
  std::string tips;

  /// A message with the tips text `text`.
  explicit TurnCenterMsg(std::string text) : tips(std::move(text)) {}
};

}  // namespace game
