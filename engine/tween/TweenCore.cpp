/*
 * Turns a local time into a loop number and a progress, and passes them to Apply. Goto does so
 * with state: it starts the tween, counts loops and fires callbacks, while Seek works from the
 * time alone and changes no state. Through Fire, killed_ and generation_ tell a running Goto that
 * a callback has killed or restarted the tween, so it stops there.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Lifetime.h"

namespace engine {

TweenCore::TweenCore(float duration) : duration_(duration) {}

void TweenCore::SetTarget(Node* node) {
  target_.Reset(node);
  // Kept apart from the reference so that a tween that never had a target is not taken for one
  // whose node has gone.
  hasTarget_ = node != nullptr;
}

bool TweenCore::TargetsNode(const Node& node) const {
  return hasTarget_ && target_.Get() == &node;
}

bool TweenCore::TargetLost() const {
  return hasTarget_ && IsNodeGoingAway(target_.Get());
}

double TweenCore::LoopDuration() const {
  return std::max(0.0, static_cast<double>(duration_));
}

int TweenCore::LoopCount() const {
  return settings.loops < 0 ? -1 : std::max(1, settings.loops);
}

double TweenCore::Delay() const {
  return std::max(0.0, static_cast<double>(settings.delay));
}

double TweenCore::FullDuration() const {
  const int loops = LoopCount();
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // A delay of 0.5 and three loops of 2 s give 6.5.
  return Delay() + LoopDuration() * loops;
}

bool TweenCore::Fire(const std::function<void()>& callback) {
  if (!callback) return !killed_;
  const std::uint64_t generation = generation_;
  // A copy: the callback may replace or clear itself.
  const std::function<void()> call = callback;
  call();
  return !killed_ && generation == generation_;
}

void TweenCore::ApplyWithin(std::int64_t loop, double fraction) {
  float f = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  // Flipped before the easing, so a backward loop retraces the same curve: a quarter into loop 1,
  // the ease is evaluated at 0.75.
  if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.0f - f;
  const std::int64_t increments = settings.loopType == LoopType::Incremental ? loop : 0;
  Apply(increments, EvaluateEase(settings.ease, f));
}

// Passes exactly 0 or 1 without going through the ease, so the end value carries no rounding from
// it.
void TweenCore::ApplyLoopEnd(std::int64_t loop) {
  if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) {
    Apply(0, 0.0f);
    return;
  }
  Apply(settings.loopType == LoopType::Incremental ? loop : 0, 1.0f);
}

void TweenCore::Goto(double t) {
  if (killed_ || complete_) return;
  time_ = t;
  const double delay = Delay();
  // The time is already stored, so LocalTime moves during the delay although the tween has not
  // started.
  if (t + kTweenTimeEpsilon < delay) return;
  if (!started_) {
    started_ = true;
    // OnStart first: it may set up the value the tween then starts from.
    if (!Fire(settings.onStart)) return;
    // Captured once only: a restart clears started_ but keeps this flag, and the tween begins from
    // the same value again.
    if (!captured_) {
      captured_ = true;
      Capture();
    }
  }
  const int loops = LoopCount();
  const double length = LoopDuration();
  const double run = std::max(0.0, t - delay);
  std::int64_t done = 0;
  if (length <= 0.0) {
    // With no length there is nothing to divide by: an endless tween makes one loop per call, a
    // finite one ends all its loops at once.
    done = loops < 0 ? loopsDone_ + 1 : loops;
  } else {
    // With a delay of 0.5, loops of 2 s and t at 5.5, run is 5, two loops are done and the third
    // is at half.
    done = static_cast<std::int64_t>(std::floor((run + kTweenTimeEpsilon) / length));
    if (loops >= 0) done = std::min<std::int64_t>(done, loops);
    // Loops already reported are not taken back, even if the time now yields fewer.
    done = std::max(done, loopsDone_);
  }
  const bool finished = loops >= 0 && done >= loops;
  // The end shown is that of the last loop finished: with three loops, done is 3 and the loop is
  // 2.
  if (finished || length <= 0.0)
    ApplyLoopEnd(done - 1);
  else
    ApplyWithin(done, (run - static_cast<double>(done) * length) / length);
  if (!Fire(settings.onUpdate)) return;
  while (loopsDone_ < done) {
    // Counted before the callback, which therefore sees the new number. A frame that crosses two
    // loops fires it twice.
    ++loopsDone_;
    if (!Fire(settings.onStepComplete)) return;
  }
  if (finished) {
    complete_ = true;
    Fire(settings.onComplete);
  }
}

void TweenCore::Seek(double t) {
  if (!captured_) return;
  const double delay = Delay();
  const double length = LoopDuration();
  if (t + kTweenTimeEpsilon < delay || (length <= 0.0 && t <= delay)) {
    Apply(0, 0.0f);
    return;
  }
  const int loops = LoopCount();
  if (length <= 0.0) {
    ApplyLoopEnd(loops < 0 ? 0 : loops - 1);
    return;
  }
  const double run = t - delay;
  auto done = static_cast<std::int64_t>(std::floor((run + kTweenTimeEpsilon) / length));
  if (loops >= 0 && done >= loops) {
    ApplyLoopEnd(loops - 1);
    return;
  }
  ApplyWithin(done, (run - static_cast<double>(done) * length) / length);
}

void TweenCore::ResetState() {
  time_ = 0.0;
  loopsDone_ = 0;
  started_ = false;
  complete_ = false;
  // Lets a Fire under way notice that its callback restarted the tween.
  ++generation_;
}

void TweenCore::Rewind() {
  if (captured_) Apply(0, 0.0f);
  ResetState();
}

// An endless tween with 4 loops done gets a loop count of 5, which makes FullDuration finite and
// gives Goto an end to reach.
void TweenCore::CompleteNow() {
  if (killed_ || complete_) return;
  // An endless tween ends with the loop under way.
  if (LoopCount() < 0)
    settings.loops =
        static_cast<int>(std::min<std::int64_t>(loopsDone_ + 1, std::numeric_limits<int>::max()));
  Goto(FullDuration());
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  // If a callback kills with completion again, completing_ makes that inner call skip the run to
  // the end and only mark the tween killed.
  if (complete && !complete_ && !completing_) {
    completing_ = true;
    CompleteNow();
    completing_ = false;
  }
  MarkKilled();
}

void TweenCore::MarkKilled() {
  killed_ = true;
}

void TweenCore::Restamp(const Time& time) {
  lastScaled_ = time.Elapsed();
  lastUnscaled_ = time.UnscaledElapsed();
}

double TweenCore::TakeDelta(const Time& time) {
  const double scaled = time.Elapsed();
  const double unscaled = time.UnscaledElapsed();
  const double delta = settings.unscaledTime ? unscaled - lastUnscaled_ : scaled - lastScaled_;
  // Both clocks are stamped, whichever was used, so switching unscaledTime later does not bring in
  // a large jump.
  lastScaled_ = scaled;
  lastUnscaled_ = unscaled;
  return delta;
}

}  // namespace engine
