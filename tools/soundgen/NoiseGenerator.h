#pragma once
// White noise from a fixed-seed xorshift sequence: the same seed gives the same
// samples on every machine and every run, so generated files never drift.

#include <cstdint>

namespace soundgen {

class NoiseGenerator {
 public:
  /// A sequence started from `seed` (0 is replaced by a fixed non-zero value).
  explicit NoiseGenerator(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

  /// The next value, evenly spread in -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483647.5 - 1.0);
  }

 private:
  std::uint32_t state_;
};

}  // namespace soundgen
