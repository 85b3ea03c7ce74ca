#pragma once
// The coin balance after a change or a refresh of the coin display; price
// buttons enable or disable themselves on it. Every record reaches every
// handler, also when the balance did not change.

#include "engine/events/EventRecord.h"

namespace game {

struct UpdateMoney {
  EVENT_RECORD(UpdateMoney, count)
  float count;

  /// Announces the balance `balance`.
  explicit UpdateMoney(float balance) : count(balance) {}
};

}  // namespace game
