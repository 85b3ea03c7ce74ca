#pragma once
// Whether a plug's collision probe touches a blocker.

#include <cstdint>

namespace game {

enum class PlugCollisionState : std::int32_t { No = 0, Yes = 1 };

}  // namespace game
