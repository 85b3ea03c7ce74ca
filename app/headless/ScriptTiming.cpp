#include "app/headless/ScriptTiming.h"

#include <cmath>

namespace app {

namespace {

// A quotient within this relative distance of a whole number is that number:
// 0.5 / (1 / 60.0) comes out a hair above 30 and must not become 31 frames.
constexpr double kWholeTolerance = 1e-9;

}  // namespace

bool ScriptTiming::IsFrameTimeAccepted(double frameSeconds) {
  return frameSeconds >= kMinFrameSeconds && frameSeconds <= kMaxFrameSeconds;
}

std::optional<long long> ScriptTiming::FramesToWait(double seconds, double frameSeconds) {
  if (!(seconds >= 0.0) || !IsFrameTimeAccepted(frameSeconds)) return std::nullopt;
  const double frames = seconds / frameSeconds;
  // Checked before any conversion: a double beyond the integer range has no integer value.
  if (!(frames <= static_cast<double>(kMaxFramesPerCommand) + 1.0)) return std::nullopt;
  const double nearest = std::nearbyint(frames);
  const double whole = std::fabs(frames - nearest) <= kWholeTolerance * std::fmax(1.0, frames)
                           ? nearest
                           : std::ceil(frames);
  const auto count = static_cast<long long>(whole);
  if (count > kMaxFramesPerCommand) return std::nullopt;
  return count;
}

std::optional<long long> ScriptTiming::DragSteps(double seconds, double frameSeconds) {
  if (!(seconds >= 0.0) || !IsFrameTimeAccepted(frameSeconds)) return std::nullopt;
  const double frames = seconds / frameSeconds;
  if (!(frames <= static_cast<double>(kMaxFramesPerCommand) + 1.0)) return std::nullopt;
  const auto count = static_cast<long long>(std::round(frames));
  if (count > kMaxFramesPerCommand) return std::nullopt;
  return count < 1 ? 1 : count;
}

double ScriptTiming::ElapsedSeconds(std::int64_t frames, double frameSeconds) {
  // One multiplication rounds once; adding the frame time up frame by frame
  // rounds every frame, and after millions of frames the sixth decimal shows it.
  const double seconds = static_cast<double>(frames) * frameSeconds;
  return std::round(seconds * 1e6) / 1e6;
}

}  // namespace app
