#pragma once
// The two signals a traffic light of the grid props can show.

#include <cstdint>

namespace game {

enum class TrafficLightType : std::int32_t {
  Stop = 0,
  Go = 1,
};

}  // namespace game
