#pragma once
// One row of a challenge price table: the level, what it costs to buy and
// what a win of it pays.

#include <cstdint>

namespace game {

struct ChanllengeLevelData {
  std::int32_t levelID = 0;
  float Price = 0.0f;
  float Reward = 0.0f;

  ChanllengeLevelData() = default;
  /// A row from its three whole numbers.
  ChanllengeLevelData(std::int32_t id, std::int32_t price, std::int32_t reward)
      : levelID(id), Price(static_cast<float>(price)), Reward(static_cast<float>(reward)) {}
};

}  // namespace game
