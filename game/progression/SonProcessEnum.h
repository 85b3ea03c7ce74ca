#pragma once
// Sub-steps of a stage; declared for scenes that name them, read by nothing.

#include <cstdint>

namespace game {

enum class SonProcessEnum : std::int32_t { None = 0, One = 1, Two = 2, Three = 3 };

}  // namespace game
