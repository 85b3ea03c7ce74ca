#pragma once
// Which analytics module the SDK facade creates.

#include <cstdint>

namespace game {

enum class DataAnalyticsSDK : std::int32_t { None = 0, MD = 1, Osprey = 2 };

}  // namespace game
