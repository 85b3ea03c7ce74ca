#pragma once
// The engine's one seedable random generator. Integer ranges include the first
// bound and exclude the second, whichever of the two is larger; float ranges
// include both bounds, in either order. Same seed, same sequence, on every
// machine: the generator and the range mappings are our own, not the library's.
// Where a rule draws "from a to b" with both ends possible, RangeInclusive says
// so at the call; it takes the same draws as the exclusive Range one wider, so
// a caller that switches keeps its sequence.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { SetSeed(seed); }

  /// Restarts the sequence from a seed.
  void SetSeed(std::uint64_t seed);
  /// An integer from `min` towards `max`, `min` included and `max` excluded
  /// (also when max < min: Range(3, -2) gives 3, 2, 1, 0 or -1); min when equal.
  int Range(int min, int max);
  /// An integer from `min` to `max`, both included, in either order
  /// (RangeInclusive(3, -2) gives 3 down to -2).
  int RangeInclusive(int min, int max);
  /// A float between the two bounds, both included, in either order.
  float Range(float min, float max);
  /// A float in [0, 1], both bounds included.
  float Value();
  /// A point inside the unit circle.
  Vec2 InsideUnitCircle();
  /// A point inside the unit sphere.
  Vec3 InsideUnitSphere();
  /// The next raw 32 bits.
  std::uint32_t NextU32();

 private:
  /// An integer from min towards max, min included and max excluded.
  int Draw(std::int64_t min, std::int64_t max);

  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace engine
