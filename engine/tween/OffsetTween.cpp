/*
 * Capture stores the start through one callback, then Apply passes the profile's offset for the
 * eased progress to the other. Punch and Shake clamp their settings and draw their random numbers
 * once, when the profile is made, so replaying it repeats the same motion.
 */
#include "engine/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

// SplitMix64: small, fast and fully determined by its seed.
class ShakeRandom {
 public:
  explicit ShakeRandom(std::uint64_t seed) : state_(seed) {}
  float Signed() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps 53 bits, which a double holds exactly, and divides by 2^53 to get 0..1 before
    // stretching to -1..1.
    return static_cast<float>(static_cast<double>(z >> 11) / 9007199254740992.0) * 2.0f - 1.0f;
  }
  Vec3 UnitVector() {
    for (int tries = 0; tries < 16; ++tries) {
      const Vec3 v(Signed(), Signed(), Signed());
      const float len = glm::length(v);
      // Points outside the unit ball are redrawn so that directions do not crowd towards the
      // cube's corners.
      if (len > 1e-3f && len <= 1.0f) return v / len;
    }
    return Vec3(1.0f, 0.0f, 0.0f);
  }

 private:
  std::uint64_t state_;
};

}  // namespace

OffsetTween::OffsetTween(std::function<void()> capture,
                         std::function<void(const Vec3&)> applyOffset, Profile profile,
                         float duration)
    : TweenCore(duration),
      capture_(std::move(capture)),
      applyOffset_(std::move(applyOffset)),
      profile_(std::move(profile)) {}

void OffsetTween::Capture() {
  if (capture_) capture_();
}

void OffsetTween::Apply(std::int64_t increments, float eased) {
  (void)increments;
  if (!applyOffset_) return;
  // Forces zero at both ends whatever the profile returns; an eased value above 1 gives zero too.
  if (eased <= 0.0f || eased >= 1.0f || !profile_) {
    applyOffset_(Vec3(0.0f));
    return;
  }
  applyOffset_(profile_(eased));
}

OffsetTween::Profile OffsetTween::Punch(const Vec3& punch, int vibrato, float elasticity) {
  const float swings = static_cast<float>(std::max(1, vibrato));
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  return [punch, swings, back](float t) {
    // With 2 swings, t = 0.125 gives a wave of 1 and 0.875 of the punch; t = 0.375 gives -1, which
    // elasticity 0.5 and the fade turn into -0.3125.
    float wave = std::sin(2.0f * kPi * swings * t);
    if (wave < 0.0f) wave *= back;
    return punch * (wave * (1.0f - t));
  };
}

OffsetTween::Profile OffsetTween::Shake(const Vec3& strength, int vibrato, float randomness,
                                        bool fadeOut, std::uint64_t seed) {
  // Vibrato 4 gives 5 legs and 6 points, of which the first and last stay zero.
  const int legs = std::max(1, vibrato) + 1;
  auto points = std::make_shared<std::vector<Vec3>>(static_cast<std::size_t>(legs) + 1, Vec3(0.0f));
  ShakeRandom random(seed);
  const float spread = std::clamp(randomness, 0.0f, 180.0f) * kDegToRad;
  Vec3 direction = random.UnitVector();
  for (int i = 1; i < legs; ++i) {
    if (i > 1) {
      // Swing back roughly the other way, within the allowed spread.
      Vec3 axis = glm::cross(direction, random.UnitVector());
      // Parallel vectors have no usable cross product; if the direction lies along Y as well, X is
      // perpendicular to it.
      if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, Vec3(0.0f, 1.0f, 0.0f));
      if (glm::length(axis) < 1e-4f) axis = Vec3(1.0f, 0.0f, 0.0f);
      const float angle = spread * random.Signed();
      direction = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * -direction);
    }
    // With 5 legs the four inner points fade to 0.8, 0.6, 0.4 and 0.2.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(legs) : 1.0f;
    (*points)[static_cast<std::size_t>(i)] = direction * strength * fade;
  }
  return [points, legs](float t) {
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(legs);
    // At t = 1 the product equals legs; staying on the last leg keeps i + 1 inside the points.
    const auto i = std::min(static_cast<std::size_t>(at), static_cast<std::size_t>(legs) - 1);
    const float f = at - static_cast<float>(i);
    return (*points)[i] + ((*points)[i + 1] - (*points)[i]) * f;
  };
}

}  // namespace engine
