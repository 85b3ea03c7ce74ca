#pragma once
// A tween that swings a value around where it stood at the start and comes
// back to exactly that value at the end: punches and shakes. The value itself
// is reached through two functions, one that remembers the start and one that
// shows the start plus an offset (an offset of zero restores the remembered
// start exactly). The motion is a profile: an offset for each moment 0..1.
//
// Punch profile: the offset is the punch vector times a sine of `vibrato`
// whole oscillations whose amplitude falls linearly to zero; the swings to
// the far side of the start are scaled by the elasticity (0: never past the
// start, 1: as far as the punch itself).
//
// Shake profile: vibrato + 1 straight legs between random offsets within the
// strength; each new direction lies within `randomness` degrees of the
// reverse of the last one, and with fade-out the offsets shrink to zero. The
// directions come from a private generator seeded per shake, so shakes are
// the same on every run without drawing from the game's random numbers.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class OffsetTween final : public TweenCore {
 public:
  using Profile = std::function<Vec3(float)>;

  OffsetTween(std::function<void()> capture, std::function<void(const Vec3&)> applyOffset,
              Profile profile, float duration);

  /// The punch profile described above.
  static Profile Punch(const Vec3& punch, int vibrato, float elasticity);
  /// The shake profile described above.
  static Profile Shake(const Vec3& strength, int vibrato, float randomness, bool fadeOut,
                       std::uint64_t seed);

 protected:
  void Capture() override;
  void Apply(std::int64_t increments, float eased) override;

 private:
  std::function<void()> capture_;
  std::function<void(const Vec3&)> applyOffset_;
  Profile profile_;
};

}  // namespace engine
