#pragma once
// Which list a level comes from; it decides the end panels and the HUD buttons.

#include <cstdint>

namespace game {

enum class LevelType : std::int32_t {
  NormaLevel = 0,
  BonusLevel = 1,
  ChallengeEasyLevel = 2,
  ChallengeHardLevel = 3,
  BossLevel = 4,
};

}  // namespace game
