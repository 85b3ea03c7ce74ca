/*
 * Turns time progress into value progress by a switch over closed formulas, with the power curves
 * built from three small helpers.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

float Pow(float x, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

float InPow(float t, int n) {
  return Pow(t, n);
}
float OutPow(float t, int n) {
  // The In curve turned half round: time and result both count back from 1.
  return 1.0f - Pow(1.0f - t, n);
}
float InOutPow(float t, int n) {
  // Two half-size curves meet at 0.5: for n = 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75
  // gives 0.875.
  return t < 0.5f ? 0.5f * Pow(2.0f * t, n) : 1.0f - 0.5f * Pow(2.0f - 2.0f * t, n);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // The end points are pinned so that a tween's last step lands exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(t * kPi));
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::OutBack: {
      // Overshoots by about 10 % before settling on the end value.
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1.0f;
      // u runs from -1 to 0; at t = 0.5 the sum is 1 - 0.338 + 0.425, about 1.087.
      return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
    }
  }
  // Reached only by a value that is none of the enumerators, which is treated as linear.
  return t;
}

}  // namespace engine
