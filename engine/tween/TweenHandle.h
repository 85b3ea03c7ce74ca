#pragma once
// What callers keep of a tween or sequence: a small copyable handle. It never
// keeps the tween alive; once the tween finished (and was not kept alive) or
// was killed, every call on the handle does nothing and the queries report
// "not active". Settings calls return the handle, so they chain:
//
//   TweenHandle lift = tweens.Move(node, to, 0.3f).SetEase(Ease::OutQuint).OnComplete(done);

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/TweenSettings.h"

namespace engine {

class TweenCore;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  // --- settings (chainable) -------------------------------------------------
  /// The curve of each loop.
  TweenHandle& SetEase(Ease ease);
  /// Loop count (-1: endless) and what happens between loops.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Seconds before the tween starts.
  TweenHandle& SetDelay(float seconds);
  /// Run on real time, ignoring the time scale.
  TweenHandle& SetUnscaledTime(bool unscaled = true);
  /// Keep the tween after completion so that Restart can replay it.
  TweenHandle& SetKeepAlive(bool keepAlive = true);
  /// Treat the end value as an offset from the start value.
  TweenHandle& SetRelative(bool relative = true);
  /// Replaces every setting at once.
  TweenHandle& Set(const TweenSettings& settings);
  /// Called the first frame after the delay.
  TweenHandle& OnStart(std::function<void()> callback);
  /// Called every advance, after the value is applied.
  TweenHandle& OnUpdate(std::function<void()> callback);
  /// Called at the end of every loop.
  TweenHandle& OnStepComplete(std::function<void()> callback);
  /// Called once after the last loop, or when killed with completion.
  TweenHandle& OnComplete(std::function<void()> callback);

  // --- control --------------------------------------------------------------
  /// Stops the tween; with `complete`, it first jumps to its end and calls back.
  void Kill(bool complete = false);
  /// Holds the tween where it is.
  void Pause();
  /// Lets a paused tween run on.
  void Play();
  /// Back to the start values, then runs again from the beginning (delay
  /// included); works on finished tweens that were kept alive.
  void Restart();

  // --- queries --------------------------------------------------------------
  /// The tween exists, is not killed, and has not been discarded after completion.
  bool IsActive() const;
  /// Active, not paused and not yet complete.
  bool IsPlaying() const;
  /// Ran to its end (kept-alive tweens stay complete until restarted).
  bool IsComplete() const;
  /// Loops finished so far.
  std::int64_t CompletedLoops() const;
  /// Seconds of one loop.
  float Duration() const;
  /// Same as IsActive.
  explicit operator bool() const { return IsActive(); }

  /// The tween itself while it lives (for the engine and sequences).
  std::shared_ptr<TweenCore> Lock() const;

 private:
  /// The tween when settings may still change, else null (and a message when it is inside a
  /// sequence).
  std::shared_ptr<TweenCore> Editable(const char* what, bool timing) const;
  /// The tween when it may be controlled on its own, else null.
  std::shared_ptr<TweenCore> Controllable(const char* what) const;

  std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
