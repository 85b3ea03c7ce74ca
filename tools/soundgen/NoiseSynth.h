#pragma once
// Renders noise bursts into a buffer: seeded white noise through a filter whose
// centre may sweep, shaped by a fast attack and an exponential fall.

#include "tools/soundgen/NoiseBurst.h"
#include "tools/soundgen/SampleBuffer.h"

namespace soundgen {

class NoiseSynth {
 public:
  /// Adds one burst into `buffer` (wrapping if the buffer loops).
  static void Render(const NoiseBurst& burst, SampleBuffer& buffer);
};

}  // namespace soundgen
