#pragma once
// Which advert module the SDK facade creates.

#include <cstdint>

namespace game {

enum class ADSDK : std::int32_t { None = 0, MaxAd = 1 };

}  // namespace game
