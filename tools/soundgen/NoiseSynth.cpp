/*
 * Draws one noise value per sample, filters it, scales it by an envelope and adds it to the
 * buffer. Generator and filter are local to the call, so a burst does not depend on those rendered
 * before it.
 */
#include "tools/soundgen/NoiseSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/soundgen/NoiseGenerator.h"

namespace soundgen {

void NoiseSynth::Render(const NoiseBurst& burst, SampleBuffer& buffer) {
  const int rate = buffer.Rate();
  NoiseGenerator noise(burst.seed);
  const bool sweeps = burst.endHz > 0.0 && burst.endHz != burst.hz;
  Biquad filter(burst.shape, burst.hz, burst.q, rate);
  const auto count = static_cast<std::int64_t>(burst.length * rate);
  const std::int64_t first = std::llround(burst.start * rate);
  // Short bursts give up at most a quarter of their length: 0.1 s ramps for 5 ms, 0.012 s for 3
  // ms.
  const double tailRamp = std::min(0.005, burst.length / 4);
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Re-tuning every 32 samples is smooth enough for a sweep and keeps the
    // filter state, so the sweep has no steps.
    if (sweeps && i % 32 == 0) {
      // The power makes the sweep cover equal musical intervals in equal times.
      const double hz = burst.hz * std::pow(burst.endHz / burst.hz, t / burst.length);
      Biquad retuned(burst.shape, hz, burst.q, rate);
      filter.Retune(retuned);
    }
    // With zero attack this test is never true, so nothing divides by zero.
    double level = t < burst.attack ? t / burst.attack
                                    : std::exp(-(t - burst.attack) / std::max(1e-4, burst.decay));
    const double left = burst.length - t;
    if (left < tailRamp) level *= left / tailRamp;
    buffer.Add(first + i, filter.Process(noise.Next()) * static_cast<float>(level * burst.gain));
  }
}

}  // namespace soundgen
