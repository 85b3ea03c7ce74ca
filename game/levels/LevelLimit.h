#pragma once
// The kind of limit a level carries; only Step has behaviour.

#include <cstdint>

namespace game {

enum class LevelLimit : std::int32_t {
  Unlimited = 0,
  Step = 1,
  Time = 2,
  StepAndTime = 3,
  RescueMode = 4,
};

}  // namespace game
