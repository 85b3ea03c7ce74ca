#pragma once
// The pin or hole layout of a plug or socket.

#include <cstdint>

namespace game {

enum class HoleType : std::int32_t { Two = 0, Three = 1, Four = 2 };

}  // namespace game
