#pragma once
// Measures each frame's real length and, where vsync does not already hold
// the pace, says how long to sleep so frames come no faster than the game's
// target rate (60 per second when the game leaves it to the platform).
// When a frame shows nothing new (nothing was drawn), it says how long to wait
// for input instead: a frame's share at first, so an animation pausing
// between two moves keeps its pace, then a few wakes a second, so a still
// board costs next to nothing; input ends the wait at once. Times are seconds
// on any steady clock; the pacer itself never reads a clock, so it can be
// tested with made-up times.

namespace app {

class FramePacer {
 public:
  /// Frames per second aimed at when the game sets no target.
  static constexpr int kDefaultRate = 60;
  /// The longest frame handed on (a stall, a debugger stop) in seconds.
  static constexpr double kLongestFrame = 0.25;

  /// Marks the start of a frame at `now`; returns the measured delta (0 for the first).
  double BeginFrame(double now);
  /// Seconds to sleep after a frame that began at the last BeginFrame, at `now`;
  /// 0 with vsync on or when the frame already took its share.
  double SleepAfterFrame(double now, int targetFrameRate, bool vsync) const;
  /// How long a still picture keeps the full rate before the loop wakes only a few times a second.
  static constexpr double kStillAtFullRate = 0.25;
  /// The longest wait for input while the picture stays still (seconds).
  static constexpr double kLongestStillWait = 0.05;

  /// Seconds to wait for input after a frame that drew nothing, the picture
  /// still for `stillSeconds`, at `now` (the frame began at the last BeginFrame).
  double StillWait(double now, double stillSeconds, int targetFrameRate) const;
  /// Forgets the last frame (after a pause, so the pause is not one long frame).
  void Reset() { started_ = false; }

 private:
  bool started_ = false;
  double last_ = 0.0;
};

}  // namespace app
