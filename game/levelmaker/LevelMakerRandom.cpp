#include "game/levelmaker/LevelMakerRandom.h"

namespace game {

std::uint64_t LevelMakerRandom::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int LevelMakerRandom::Below(int count) {
  if (count <= 0) return 0;
  // Rejection keeps every value equally likely; the bound is far below 2^64, so it rarely loops.
  const std::uint64_t n = static_cast<std::uint64_t>(count);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  std::uint64_t value = Next();
  while (value >= limit) value = Next();
  return static_cast<int>(value % n);
}

int LevelMakerRandom::Between(int low, int high) {
  if (high <= low) return low;
  return low + Below(high - low + 1);
}

bool LevelMakerRandom::Chance(int percent) {
  return Below(100) < percent;
}

}  // namespace game
