#pragma once
// The player's three upgrade tracks, and the name each one is logged under.

#include <cstdint>
#include <string>

namespace game {

enum class UpgradeType : std::int32_t { PlayerSpeed = 0, PlayerCapacity = 1, PlayerIncome = 2 };

/// The track's name as the log spells it ("PlayerSpeed").
inline std::string UpgradeTypeName(UpgradeType type) {
  switch (type) {
    case UpgradeType::PlayerSpeed:
      return "PlayerSpeed";
    case UpgradeType::PlayerCapacity:
      return "PlayerCapacity";
    case UpgradeType::PlayerIncome:
      return "PlayerIncome";
  }
  return "UpgradeType" + std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace game
