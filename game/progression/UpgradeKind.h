#pragma once
// Whose upgrades a button sells; the player is the only kind there is.

#include <cstdint>

namespace game {

enum class UpgradeKind : std::int32_t { Player = 0 };

}  // namespace game
