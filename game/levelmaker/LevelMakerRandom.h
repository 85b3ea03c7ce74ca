#pragma once
// The generator's own random numbers: a SplitMix64 sequence with integer-only
// draws, so a seed gives the same levels with every compiler and standard
// library (the library's distributions differ between implementations).

#include <cstdint>

namespace game {

class LevelMakerRandom {
 public:
  /// A sequence that starts from `seed`.
  explicit LevelMakerRandom(std::uint64_t seed) : state_(seed) {}

  /// The next 64 raw bits.
  std::uint64_t Next();
  /// A number in [0, count); 0 when count is not positive.
  int Below(int count);
  /// A number in [low, high], both included.
  int Between(int low, int high);
  /// True `percent` times out of a hundred.
  bool Chance(int percent);

 private:
  std::uint64_t state_;
};

}  // namespace game
