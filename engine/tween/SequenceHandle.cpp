/*
 * Guards the building of a sequence's timeline. Each call first asks Open whether the timeline may
 * still change; Append and Join then ask Adoptable whether the tween may be taken, and only after
 * that mark it and pass it on. A refused call leaves the timeline as it was and still returns the
 * handle, so a chain of calls goes on.
 */
#include "engine/tween/SequenceHandle.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

SequenceHandle::SequenceHandle(const std::shared_ptr<SequenceTween>& sequence)
    : TweenHandle(std::weak_ptr<TweenCore>(sequence)), sequence_(sequence) {}

std::shared_ptr<SequenceTween> SequenceHandle::Open(const char* what) const {
  std::shared_ptr<SequenceTween> sequence = sequence_.lock();
  // A sequence that is gone or killed is passed over without a message; only a late change to a
  // started one is logged.
  if (!sequence || sequence->IsKilled()) return nullptr;
  if (sequence->IsStarted() || sequence->IsComplete()) {
    Log::Error(std::string("sequence ") + what +
               ": the sequence has already started and its timeline is fixed; add everything in "
               "the frame the sequence is created");
    return nullptr;
  }
  return sequence;
}

std::shared_ptr<TweenCore> SequenceHandle::Adoptable(const char* what, const TweenHandle& tween,
                                                     const SequenceTween& sequence) const {
  std::shared_ptr<TweenCore> core = tween.Lock();
  const std::string where = std::string("sequence ") + what + ": ";
  if (!core || !core->IsLive()) {
    Log::Error(where +
               "the tween is no longer active (killed or finished); create it right "
               "before adding it");
    return nullptr;
  }
  if (core->InSequence()) {
    Log::Error(where + "the tween already belongs to a sequence; a tween can be in one only");
    return nullptr;
  }
  // The time test catches a tween still in its delay: with a delay of 1 s and 0.2 s elapsed it is
  // not started, but its clock has moved.
  if (core->IsStarted() || core->LocalTime() > 0.0) {
    Log::Error(where +
               "the tween has already started on its own; add tweens in the frame they "
               "are created");
    return nullptr;
  }
  // Contains is also true for the sequence itself and looks into nested ones, so no cycle can form
  // that its recursive calls would follow forever.
  if (auto* inner = dynamic_cast<const SequenceTween*>(core.get());
      inner && inner->Contains(sequence)) {
    Log::Error(where + "a sequence cannot contain itself");
    return nullptr;
  }
  if (core->LoopCount() < 0) {
    Log::Error(where +
               "endless loops inside a sequence would never let it end; the tween plays "
               "one loop (give it a loop count)");
    // With endless loops FullDuration is infinite, and whatever is appended later would be placed
    // at infinity.
    core->settings.loops = 1;
  }
  return core;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  if (auto sequence = Open("Append")) {
    if (auto core = Adoptable("Append", tween, *sequence)) {
      // Marked while core still points to the tween, as the next line moves it away. The mark
      // makes a second Append or Join of it fail.
      core->SetInSequence();
      sequence->Append(std::move(core));
    }
  }
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (auto sequence = Open("Join")) {
    if (auto core = Adoptable("Join", tween, *sequence)) {
      core->SetInSequence();
      sequence->Join(std::move(core));
    }
  }
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (auto sequence = Open("AppendInterval")) sequence->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  if (auto sequence = Open("AppendCallback")) sequence->AppendCallback(std::move(callback));
  return *this;
}

}  // namespace engine
