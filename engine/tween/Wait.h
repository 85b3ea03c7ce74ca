#pragma once
// What a routine waits for between two of its steps, used with co_await:
//
//   co_await Wait::Seconds(0.7f);       // scaled game time
//   co_await Wait::NextFrame();
//   co_await Wait::ForCompletion(tween); // or simply: co_await tween;
//   co_await Wait::Until([this] { return ready; });
//
// Routines resume in the engine's routine phase (after Update, before the
// tweens advance). Seconds count the frame times after the moment the routine
// suspended, so a wait begun during a frame does not count that frame's time.
// A tween wait ends when the tween completed or is no longer active (killed);
// since tweens advance after routines, the routine resumes in the frame after
// the tween completed. Until and ForCompletion do not suspend at all when
// they already hold.

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Wait {
 public:
  /// Waits `seconds` of scaled game time.
  static Wait Seconds(float seconds);
  /// Waits `seconds` of real time, ignoring the time scale.
  static Wait SecondsRealtime(float seconds);
  /// Resumes in the next frame's routine phase.
  static Wait NextFrame();
  /// Resumes once the tween has completed or is no longer active.
  static Wait ForCompletion(TweenHandle tween);
  /// Resumes in the first routine phase in which `condition` returns true.
  static Wait Until(std::function<bool()> condition);

  /// Whether the wait is over now.
  bool IsDue() const;
  /// Remembers the moment the routine suspended (frame and clocks).
  void MarkSuspended();

  // The awaiter protocol (used by co_await): suspend unless already due,
  // and leave the wait with the routine's promise.
  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    frame.promise().SetWait(*this);
  }
  void await_resume() const noexcept {}

 private:
  enum class Kind { Seconds, SecondsRealtime, NextFrame, Tween, Until };
  explicit Wait(Kind kind) : kind_(kind) {}

  Kind kind_;
  double seconds_ = 0.0;
  TweenHandle tween_;
  std::function<bool()> condition_;
  double suspendedScaled_ = 0.0;
  double suspendedUnscaled_ = 0.0;
  std::int64_t suspendedFrame_ = 0;
};

}  // namespace engine
