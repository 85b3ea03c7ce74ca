#pragma once
// The timing shared by every tween and sequence: start delay, loops (restart,
// back and forth, incremental), the callbacks and their order, completion and
// killing. A tween's local time runs from 0 (its creation, or its last
// restart) and includes the delay; Goto moves it forward and fires callbacks,
// Seek only shows the values of a moment (used to play sequences backwards).
//
// Leaf tweens override Capture (read the start value when the tween starts)
// and Apply (show the value at an eased progress). Apply is called with
// progress exactly 0 or 1 at the ends of a loop, and implementations write the
// stored start or end value then, so a tween lands exactly on its end value
// however uneven the frames were.
//
// Callbacks may kill or restart this tween or any other, or create new ones:
// each callback runs on a copy of the function, and after it returns the
// timeline stops short when the tween was killed or restarted meanwhile.
// Cores are freed only by the engine's tween phase, never during a callback.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class Node;
class Time;

class TweenCore {
 public:
  explicit TweenCore(float duration);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  TweenSettings settings;

  // --- target -------------------------------------------------------------
  /// Ties the tween to a node: kill-by-node finds it, and it dies with the node.
  void SetTarget(Node* node);
  /// Whether the tween (or, for a sequence, one of its tweens) works on `node`.
  virtual bool TargetsNode(const Node& node) const;
  /// Whether a node the tween works on has been destroyed or is being destroyed.
  virtual bool TargetLost() const;

  // --- timeline -----------------------------------------------------------
  /// Seconds of one loop.
  virtual double LoopDuration() const;
  /// -1 for endless, otherwise at least 1.
  int LoopCount() const;
  /// Delay plus every loop; infinite when the loops are endless.
  double FullDuration() const;
  /// Seconds of start delay (negative delays count as none).
  double Delay() const;
  /// Moves forward to local time `t`, applying the value and firing callbacks.
  virtual void Goto(double t);
  /// Shows the values at local time `t` without callbacks or state changes.
  virtual void Seek(double t);
  /// Back to the start values and the state before the tween started.
  virtual void Rewind();
  /// Runs to the end at once (the loop under way, when endless), with callbacks.
  void CompleteNow();
  /// Stops the tween; with `complete`, first runs it to its end.
  void Kill(bool complete);
  /// Marks the tween (and a sequence's tweens) dead without any callback.
  virtual void MarkKilled();

  // --- clock --------------------------------------------------------------
  /// Starts counting time from now (creation, play, restart).
  void Restamp(const Time& time);
  /// Seconds of this tween's clock since it was last seen, and marks it seen.
  double TakeDelta(const Time& time);

  // --- state --------------------------------------------------------------
  /// Seconds since creation or the last restart, delay included.
  double LocalTime() const { return time_; }
  /// Loops finished so far.
  std::int64_t CompletedLoops() const { return loopsDone_; }
  /// Past its delay (OnStart has been called).
  bool IsStarted() const { return started_; }
  /// Ran to its end.
  bool IsComplete() const { return complete_; }
  /// Killed: never advances or calls back again.
  bool IsKilled() const { return killed_; }
  /// Held by Pause.
  bool IsPaused() const { return paused_; }
  /// Holds or releases the tween.
  void SetPaused(bool paused) { paused_ = paused; }
  /// Driven by a sequence rather than by the engine.
  bool InSequence() const { return inSequence_; }
  /// Hands the tween over to a sequence.
  void SetInSequence() { inSequence_ = true; }
  /// Whether the engine may still advance or restart it.
  bool IsLive() const { return !killed_ && !(complete_ && !settings.keepAlive); }

 protected:
  /// Reads the start value (once in the tween's life; restarts reuse it).
  virtual void Capture() {}
  /// Shows the value at eased progress `eased` of a loop, `increments` whole
  /// changes past the start (incremental loops).
  virtual void Apply(std::int64_t increments, float eased) {
    (void)increments;
    (void)eased;
  }
  /// Flags back to "not started", values untouched.
  virtual void ResetState();
  /// Runs a callback; false when the tween was killed or restarted by it.
  bool Fire(const std::function<void()>& callback);
  void ApplyWithin(std::int64_t loop, double fraction);
  void ApplyLoopEnd(std::int64_t loop);

  float duration_;
  double time_ = 0.0;
  std::int64_t loopsDone_ = 0;
  std::uint64_t generation_ = 0;  // bumped by every restart
  bool started_ = false;
  bool captured_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool completing_ = false;
  bool inSequence_ = false;

  friend class SequenceTween;

 private:
  Ref<Node> target_;
  bool hasTarget_ = false;
  double lastScaled_ = 0.0;
  double lastUnscaled_ = 0.0;
};

/// Slack used when comparing accumulated frame times with durations: frame
/// deltas are floats, and a sum that is meant to hit a duration may miss it by
/// a few ulps.
inline constexpr double kTweenTimeEpsilon = 1e-5;

}  // namespace engine
