#pragma once
// Frame time as components read it. Inside a fixed step the frame delta is the
// fixed delta. Scaled time stops with a time scale of 0; unscaled time does not.

#include <cstdint>

namespace engine {

class Time {
 public:
  /// Scaled seconds of this frame (the fixed delta inside a fixed step).
  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Real seconds of this frame, ignoring the time scale.
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  /// Length of one physics step in scaled seconds (0 stops the steps).
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds < 0.0f ? 0.0f : seconds; }
  /// Largest frame delta taken into account; longer frames are clamped.
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  /// Scaled seconds since the engine started.
  double Elapsed() const { return elapsed_; }
  /// Real seconds since the engine started.
  double UnscaledElapsed() const { return unscaledElapsed_; }
  /// Frames completed before this one (0 during the first frame).
  std::int64_t FrameCount() const { return frameCount_; }
  /// Whether a fixed step is running.
  bool InFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  double elapsed_ = 0.0;
  double unscaledElapsed_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
