#include "engine/core/Random.h"

namespace engine {

// PCG32 (XSH-RR): small, fast and fully specified, so sequences are portable.
void Random::SetSeed(std::uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed + 0x853c49e6748fea9bULL;
  NextU32();
}

std::uint32_t Random::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  return Draw(min, max);
}

int Random::RangeInclusive(int min, int max) {
  // One wider than the exclusive range, computed wide so INT_MAX stays reachable.
  return Draw(min,
              max < min ? static_cast<std::int64_t>(max) - 1 : static_cast<std::int64_t>(max) + 1);
}

int Random::Draw(std::int64_t min, std::int64_t max) {
  if (max == min) return static_cast<int>(min);
  // The first bound is the one included, whichever way the range runs, so
  // Range(3, -2) draws from 3 down to -1.
  const bool downward = max < min;
  const auto span = static_cast<std::uint64_t>(downward ? min - max : max - min);
  // Rejection keeps every value equally likely (a span of 2^32 takes every draw).
  const std::uint64_t limit = (0x100000000ULL / span) * span;
  std::uint64_t r = 0;
  do {
    r = NextU32();
  } while (r >= limit);
  const auto step = static_cast<std::int64_t>(r % span);
  return static_cast<int>(min + (downward ? -step : step));
}

float Random::Value() {
  constexpr std::uint32_t kMax = (1u << 24) - 1u;
  return static_cast<float>(NextU32() >> 8) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    const Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace engine
