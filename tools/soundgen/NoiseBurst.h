#pragma once
// One burst of filtered noise: clicks, snaps, thuds, shakers and rumble.
// Definition struct with defaults; the seed keeps every burst reproducible.

#include <cstdint>

#include "tools/soundgen/Biquad.h"

namespace soundgen {

struct NoiseBurst {
  /// Seconds from the start of the buffer.
  double start = 0.0;
  /// Seconds to full level, then the time constant of the fall.
  double attack = 0.001;
  double decay = 0.02;
  /// Seconds rendered (the tail past this is cut with a short ramp).
  double length = 0.1;
  float gain = 0.3f;
  Biquad::Shape shape = Biquad::Shape::BandPass;
  /// Filter centre or corner in Hertz, the filter's resonance, and where the
  /// centre has moved to by the end of the burst (0: stays).
  double hz = 2000.0;
  double q = 1.0;
  double endHz = 0.0;
  std::uint32_t seed = 1;
};

}  // namespace soundgen
