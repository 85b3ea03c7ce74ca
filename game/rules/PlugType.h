#pragma once
// Normal plugs, and plugs that are power strips with sockets of their own.

#include <cstdint>

namespace game {

enum class PlugType : std::int32_t { Normal = 0, PowerStrip = 1 };

}  // namespace game
