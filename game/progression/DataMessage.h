#pragma once
// One level of an upgrade track: what the track is worth at this level, and
// what buying the next level from here costs.

#include <cstdint>

namespace game {

struct DataMessage {
  /// Coins to buy the next level from this one.
  std::int32_t NeedMoney = 0;
  /// The track's value at this level.
  float Value = 0.0f;

  template <class Fields>
  static void Describe(Fields& f) {
    f.Field("NeedMoney", &DataMessage::NeedMoney).Field("Value", &DataMessage::Value);
  }
};

}  // namespace game
