#pragma once
// Whether a plug's pin is over a socket it fits.

#include <cstdint>

namespace game {

enum class PlugMatchState : std::int32_t { No = 0, Yes = 1 };

}  // namespace game
