#pragma once
// Turns the seconds a script asks for into whole frames of the run's fixed
// frame time, and frame counts back into seconds. A command runs at most a set
// number of frames, so a slip of the finger (wait 1e300) is refused with a
// reason instead of running nothing or running for ever; and the time a dump
// shows is the frame count times the frame time, so it never drifts.

#include <cstdint>
#include <optional>

namespace app {

class ScriptTiming {
 public:
  /// The most frames one command may run (about 2.3 hours at 120 frames a second).
  static constexpr long long kMaxFramesPerCommand = 1'000'000;
  /// The shortest frame time a run accepts (10,000 frames a second).
  static constexpr double kMinFrameSeconds = 0.0001;
  /// The longest frame time a run accepts.
  static constexpr double kMaxFrameSeconds = 1.0;

  /// Whether a frame time lies within the accepted range.
  static bool IsFrameTimeAccepted(double frameSeconds);
  /// Frames a wait of `seconds` runs: rounded up to whole frames; none above the maximum.
  static std::optional<long long> FramesToWait(double seconds, double frameSeconds);
  /// Pointer steps of a drag of `seconds`, one a frame: the nearest whole count, at least
  /// one; none above the maximum.
  static std::optional<long long> DragSteps(double seconds, double frameSeconds);
  /// Seconds run after `frames` frames, to the microsecond, as a dump shows them.
  static double ElapsedSeconds(std::int64_t frames, double frameSeconds);
};

}  // namespace app
