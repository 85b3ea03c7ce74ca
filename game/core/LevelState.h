#pragma once
// Notice to look at the game state now: sent after a component decided that the
// level is lost or won (and freely as a plain notice); GameManager answers by
// the state, not by the record. `msg` is the failure panel's text, null when
// the sender gives none (read it with msg.value_or("")).

#include <optional>
#include <string>
#include <utility>

#include "engine/events/EventRecord.h"

namespace game {

struct LevelState {
  EVENT_RECORD(LevelState, msg)
  std::optional<std::string> msg;

  /// A notice without a message.
  LevelState() = default;
  /// A notice carrying the failure panel's text.
  explicit LevelState(std::optional<std::string> message) : msg(std::move(message)) {}
};

}  // namespace game
