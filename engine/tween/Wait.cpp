/*
 * Builds each kind of wait and decides when it is over. A factory fills only the fields its kind
 * uses. MarkSuspended records the frame and both clocks, and IsDue measures the timed kinds
 * against that record, so the mark has to be taken before such a wait is polled.
 */
#include "engine/tween/Wait.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

Wait Wait::Seconds(float seconds) {
  Wait w(Kind::Seconds);
  w.seconds_ = seconds;
  return w;
}

Wait Wait::SecondsRealtime(float seconds) {
  Wait w(Kind::SecondsRealtime);
  w.seconds_ = seconds;
  return w;
}

Wait Wait::NextFrame() {
  return Wait(Kind::NextFrame);
}

Wait Wait::ForCompletion(TweenHandle tween) {
  Wait w(Kind::Tween);
  w.tween_ = std::move(tween);
  return w;
}

Wait Wait::Until(std::function<bool()> condition) {
  Wait w(Kind::Until);
  w.condition_ = std::move(condition);
  return w;
}

// Tween and Until read no suspend record, so they can be asked before suspending. The timed kinds
// have none yet, so even Seconds(0) suspends.
bool Wait::await_ready() const {
  switch (kind_) {
    case Kind::Tween:
    case Kind::Until:
      return IsDue();
    default:
      return false;
  }
}

void Wait::MarkSuspended() {
  const Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  suspendedScaled_ = engine->time.Elapsed();
  suspendedUnscaled_ = engine->time.UnscaledElapsed();
  suspendedFrame_ = engine->time.FrameCount();
}

bool Wait::IsDue() const {
  const Engine* engine = Engine::CurrentOrNull();
  switch (kind_) {
    case Kind::Seconds:
      // Suspended at 2.0 with 0.7 seconds to wait, this holds once the clock reaches about 2.7;
      // the epsilon absorbs rounding. Without an engine the wait ends at once.
      return !engine || engine->time.Elapsed() - suspendedScaled_ + kTweenTimeEpsilon >= seconds_;
    case Kind::SecondsRealtime:
      return !engine ||
             engine->time.UnscaledElapsed() - suspendedUnscaled_ + kTweenTimeEpsilon >= seconds_;
    case Kind::NextFrame:
      // Suspended during a frame: due from the next frame on. Suspended between
      // frames (before the frame count went up, the clocks unchanged): due in
      // the coming frame, whose clock has moved on.
      return !engine || engine->time.FrameCount() > suspendedFrame_ ||
             engine->time.UnscaledElapsed() != suspendedUnscaled_;
    case Kind::Tween:
      return !tween_.IsActive() || tween_.IsComplete();
    case Kind::Until:
      // An empty condition counts as met, because calling an empty std::function throws.
      return !condition_ || condition_();
  }
  return true;
}

}  // namespace engine
