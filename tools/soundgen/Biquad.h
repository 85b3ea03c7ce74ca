#pragma once
// A second-order filter (the usual audio cookbook shapes) for colouring noise:
// low-pass for thuds and rumble, band-pass for clicks and snaps, high-pass for
// hiss and shakers.

namespace soundgen {

class Biquad {
 public:
  enum class Shape { LowPass, HighPass, BandPass };

  /// A filter of `shape` at `hz` with resonance `q`, for a stream at `rate`.
  Biquad(Shape shape, double hz, double q, int rate);

  /// Takes over another filter's coefficients, keeping this one's history (for sweeps).
  void Retune(const Biquad& other);
  /// Filters one sample.
  float Process(float in);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
