#pragma once
// Easing curves: how a tween's progress through one loop (0..1 of its time)
// maps to progress between its start and end values. Every curve is exactly 0
// at 0 and exactly 1 at 1; OutBack overshoots in between. A tween that names no
// ease uses kDefaultEase, OutQuad: it starts briskly and settles softly, which
// suits most interface and scene motion.

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  OutBack,
};

/// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress along the values for progress `t` (0..1) along the time.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
