#pragma once
// Coins earned inside a level; the level message adds `count` to what the
// level pays. Nothing in the plug game sends it.

#include <cstdint>

#include "engine/events/EventRecord.h"

namespace game {

struct LevelMoney {
  EVENT_RECORD(LevelMoney, count)
  std::int32_t count;

  /// A random 1 or 2 coins from the engine's generator.
  LevelMoney();
  /// Exactly `coins` coins.
  explicit LevelMoney(std::int32_t coins) : count(coins) {}
};

}  // namespace game
