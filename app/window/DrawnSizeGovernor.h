#pragma once
// Decides how many pixels the window's frames are drawn with, from how long
// frames take: a machine whose renderer cannot hold a smooth rate (a software
// renderer on two cores) gets a smaller picture scaled up to the window rather
// than a stuttering game. A few slow frames (a level loading) change nothing:
// only seconds of slow frames in a row do, and the picture never shrinks below
// 360 x 640. It only ever shrinks: growing back would find the same slowness
// again and flicker between sizes. Pure logic, fed with measured times, so it
// is tested with made-up ones.

#include <vector>

namespace app {

class DrawnSizeGovernor {
 public:
  /// Frames judged together; the median of their times is the verdict.
  static constexpr int kFramesPerVerdict = 60;
  /// A verdict is slow when that median is above this (seconds): below 28 frames a second.
  static constexpr double kSlowFrame = 1.0 / 28.0;
  /// Slow verdicts in a row before the picture shrinks.
  static constexpr int kSlowVerdictsToShrink = 3;
  /// The smallest picture it shrinks to, in pixels (360 x 640).
  static constexpr int kFewestPixels = 360 * 640;

  /// Starts with frames drawn with at most `pixels` pixels.
  explicit DrawnSizeGovernor(int pixels) : pixels_(pixels) {}

  /// Notes a frame that took `seconds` and was drawn with `drawnPixels`; true
  /// when the budget has just shrunk (to 9/16 of the drawn pixels: 3/4 each way).
  bool NoteFrame(double seconds, int drawnPixels);
  /// Pixels a frame may be drawn with.
  int Pixels() const { return pixels_; }
  /// The median frame time of the verdict that last shrank the budget (seconds).
  double SlowMedian() const { return slowMedian_; }

 private:
  int pixels_;
  std::vector<double> times_;
  int slowVerdicts_ = 0;
  double slowMedian_ = 0.0;
};

}  // namespace app
