#pragma once
// Whether a plug, socket or device has power.

#include <cstdint>

namespace game {

enum class PlugState : std::int32_t { Off = 0, On = 1 };

}  // namespace game
