/*
 * Plays a list of timed entries as one tween. Adding an entry fixes its time and, for a tween, may
 * extend the total length; Goto then advances loop by loop through Render. Forward loops use
 * RenderForward, which moves the items on with Goto and fires callbacks, while backward loops use
 * SeekItems, which only shows values. Seek relies on SeekItems alone and leaves the progress flags
 * untouched.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// The base duration can stay zero because LoopDuration is overridden to return length_.
SequenceTween::SequenceTween() : TweenCore(0.0f) {
  settings.ease = Ease::Linear;
}

void SequenceTween::Append(std::shared_ptr<TweenCore> tween) {
  Entry entry;
  entry.at = length_;
  // Remembered for Join. Intervals and callbacks do not move it, so a Join after them still lines
  // up with the last appended tween.
  lastAppendAt_ = length_;
  length_ += tween->FullDuration();
  entry.tween = std::move(tween);
  entries_.push_back(std::move(entry));
}

void SequenceTween::Join(std::shared_ptr<TweenCore> tween) {
  Entry entry;
  entry.at = lastAppendAt_;
  // Grows only when the joined tween ends later: joined at 1 s with the length at 3 s, a tween of
  // 1.5 s leaves 3, one of 4 s makes it 5.
  length_ = std::max(length_, lastAppendAt_ + tween->FullDuration());
  entry.tween = std::move(tween);
  entries_.push_back(std::move(entry));
}

void SequenceTween::AppendInterval(double seconds) {
  length_ += std::max(0.0, seconds);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
  Entry entry;
  entry.at = length_;
  entry.callback = std::move(callback);
  entries_.push_back(std::move(entry));
}

bool SequenceTween::Contains(const TweenCore& tween) const {
  if (&tween == this) return true;
  for (const Entry& e : entries_) {
    if (!e.tween) continue;
    if (e.tween.get() == &tween) return true;
    if (auto* inner = dynamic_cast<const SequenceTween*>(e.tween.get());
        inner && inner->Contains(tween))
      return true;
  }
  return false;
}

bool SequenceTween::TargetsNode(const Node& node) const {
  if (TweenCore::TargetsNode(node)) return true;
  return std::any_of(entries_.begin(), entries_.end(),
                     [&node](const Entry& e) { return e.tween && e.tween->TargetsNode(node); });
}

bool SequenceTween::TargetLost() const {
  if (TweenCore::TargetLost()) return true;
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& e) { return e.tween && e.tween->TargetLost(); });
}

void SequenceTween::MarkKilled() {
  TweenCore::MarkKilled();
  for (Entry& e : entries_)
    if (e.tween) e.tween->MarkKilled();
}

void SequenceTween::ResetState() {
  TweenCore::ResetState();
  for (Entry& e : entries_) {
    e.done = false;
    if (e.tween) e.tween->ResetState();
  }
}

void SequenceTween::Rewind() {
  // Before the first start no item has been shown, so there is nothing to put back.
  if (captured_) SeekItems(0.0);
  ResetState();
}

void SequenceTween::Goto(double t) {
  if (killed_ || complete_) return;
  time_ = t;
  const double delay = Delay();
  if (t + kTweenTimeEpsilon < delay) return;
  // Render returns nothing, so a kill or restart by an item's callback is found by comparing these
  // afterwards.
  const std::uint64_t generation = generation_;
  const auto alive = [this, generation] { return !killed_ && generation == generation_; };
  if (!started_) {
    started_ = true;
    captured_ = true;
    if (!Fire(settings.onStart)) return;
  }
  const int loops = LoopCount();
  const double length = length_;
  const double run = std::max(0.0, t - delay);
  for (;;) {
    // One advance may cross several loops. With a length of 2 and run at 5, this gives 5, then 3,
    // then 1: two full loops are rendered, then the third up to 1, and onUpdate fires once at the
    // end.
    const double inLoop = run - static_cast<double>(loopsDone_) * length;
    const bool backward = settings.loopType == LoopType::Yoyo && loopsDone_ % 2 == 1;
    if (length > 0.0 && inLoop + kTweenTimeEpsilon < length) {
      Render(inLoop, backward);
      if (alive()) Fire(settings.onUpdate);
      return;
    }
    // The loop is played to its exact end even if the frame went past it, so late items finish and
    // their callbacks fire before the next loop begins.
    Render(length, backward);
    if (!alive()) return;
    if (loops >= 0 && loopsDone_ + 1 >= loops) {
      if (!Fire(settings.onUpdate)) return;
      ++loopsDone_;
      if (!Fire(settings.onStepComplete)) return;
      complete_ = true;
      Fire(settings.onComplete);
      return;
    }
    ++loopsDone_;
    if (!Fire(settings.onStepComplete)) return;
    BeginNextLoop();
    // Without this exit an endless sequence of no length would never leave the loop.
    if (length <= 0.0) {
      // An empty endless sequence makes one loop per advance.
      Fire(settings.onUpdate);
      return;
    }
  }
}

void SequenceTween::Render(double inLoop, bool backward) {
  if (backward)
    SeekItems(std::max(0.0, length_ - inLoop));
  else
    RenderForward(std::min(inLoop, length_));
}

void SequenceTween::RenderForward(double position) {
  const std::uint64_t generation = generation_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.done || position + kTweenTimeEpsilon < e.at) continue;
    if (!e.tween) {
      // Marked before the call, so that a callback which completes the sequence, and so comes back
      // here, is not fired again.
      e.done = true;
      if (!Fire(e.callback)) return;
      continue;
    }
    TweenCore& tween = *e.tween;
    // An item at 0.5 lasting 0.3 is sent to 0.3 when the position is 1.0, which completes it even
    // though its end was passed between frames.
    tween.Goto(std::clamp(position - e.at, 0.0, tween.FullDuration()));
    if (killed_ || generation != generation_) return;
    if (tween.IsComplete()) e.done = true;
  }
}

void SequenceTween::SeekItems(double position) {
  // Later items first show their start values, then the items already reached
  // show theirs in order, so for a value several items share, the latest item
  // reached wins, and before any is reached the first one's start shows.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    // Seek returns at once for an item that has not captured its start value, so a tween not yet
    // played writes nothing.
    if (e.tween && e.at > position + kTweenTimeEpsilon) e.tween->Seek(0.0);
  }
  // Say one tween moves a value from 0 to 10 over 2 s and the next takes it on to 30. At position
  // 1 the second has just written 10, and the first, if linear, now writes 5, which stays.
  for (const Entry& e : entries_) {
    if (e.tween && e.at <= position + kTweenTimeEpsilon)
      e.tween->Seek(std::clamp(position - e.at, 0.0, e.tween->FullDuration()));
  }
}

// Clears the items' progress but not their captured start values, so each loop repeats the same
// movement. Incremental loops are handled like restarting ones here.
void SequenceTween::BeginNextLoop() {
  // Back and forth: a backward loop starts from the ends, a forward one from
  // the starts the backward loop left; both are already showing.
  if (settings.loopType != LoopType::Yoyo) SeekItems(0.0);
  for (Entry& e : entries_) {
    e.done = false;
    if (e.tween) e.tween->ResetState();
  }
}

void SequenceTween::Seek(double t) {
  if (!captured_) return;
  const double delay = Delay();
  if (t + kTweenTimeEpsilon < delay || length_ <= 0.0) {
    SeekItems(t + kTweenTimeEpsilon < delay ? 0.0 : length_);
    return;
  }
  const int loops = LoopCount();
  const double run = t - delay;
  // With a length of 2 and run at 3.5, one loop is done and inLoop is 1.5; back and forth, that
  // second loop shows position 0.5.
  auto done = static_cast<std::int64_t>(std::floor((run + kTweenTimeEpsilon) / length_));
  if (loops >= 0 && done >= loops) {
    // The last loop has index loops - 1: with two loops back and forth it is index 1, a backward
    // one, so the end of the sequence shows the start values.
    const bool backward = settings.loopType == LoopType::Yoyo && (loops - 1) % 2 == 1;
    SeekItems(backward ? 0.0 : length_);
    return;
  }
  // Can fall slightly below zero when the slack above has counted a loop as done; SeekItems clamps
  // each item's time.
  const double inLoop = run - static_cast<double>(done) * length_;
  const bool backward = settings.loopType == LoopType::Yoyo && done % 2 == 1;
  SeekItems(backward ? length_ - inLoop : inLoop);
}

}  // namespace engine
