/*
 * Turns a shape, frequency and resonance into five coefficients already divided by a0, then
 * filters sample by sample from the last two inputs and outputs, so each separate stream needs its
 * own filter.
 */
#include "tools/soundgen/Biquad.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Biquad::Biquad(Shape shape, double hz, double q, int rate) {
  // The clamp stops short of half the rate (9922.5 Hz at 22050), and the floor on q keeps the
  // division in alpha finite.
  const double w = 6.283185307179586 * std::clamp(hz, 10.0, 0.45 * rate) / rate;
  const double alpha = std::sin(w) / (2.0 * std::max(0.05, q));
  const double c = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (shape) {
    case Shape::LowPass:
      b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
      break;
    case Shape::HighPass:
      b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
      break;
    case Shape::BandPass:
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
  a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
}

void Biquad::Retune(const Biquad& other) {
  b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_;
}

float Biquad::Process(float in) {
  const double y = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must move first, or x2_ would receive the new input.
  x2_ = x1_, x1_ = in, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

}  // namespace soundgen
