#pragma once
// The handle of a sequence: a tween handle that can also lay out the
// sequence's timeline. Build the whole timeline in the frame the sequence is
// created; it is fixed once it starts. Tweens given to Append or Join must be
// fresh (not yet started, not in another sequence); from then on they run only
// as part of the sequence.
//
//   tweens.Sequence()
//       .Append(tweens.Move(plug, up, 0.2f))
//       .Join(tweens.Rotate(plug, turned, 0.2f, RotateMode::Shortest))
//       .OnUpdate(refreshCable);

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const std::shared_ptr<SequenceTween>& sequence);

  // --- timeline -------------------------------------------------------------
  /// Runs `tween` after everything added before it.
  SequenceHandle& Append(const TweenHandle& tween);
  /// Runs `tween` together with the last appended tween.
  SequenceHandle& Join(const TweenHandle& tween);
  /// Adds `seconds` of nothing at the end.
  SequenceHandle& AppendInterval(float seconds);
  /// Calls `callback` when the timeline reaches the current end.
  SequenceHandle& AppendCallback(std::function<void()> callback);

  // --- settings, as for tweens, returning the sequence handle ----------------
  SequenceHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
    TweenHandle::SetLoops(loops, type);
    return *this;
  }
  SequenceHandle& SetDelay(float seconds) {
    TweenHandle::SetDelay(seconds);
    return *this;
  }
  SequenceHandle& SetUnscaledTime(bool unscaled = true) {
    TweenHandle::SetUnscaledTime(unscaled);
    return *this;
  }
  SequenceHandle& SetKeepAlive(bool keepAlive = true) {
    TweenHandle::SetKeepAlive(keepAlive);
    return *this;
  }
  SequenceHandle& OnStart(std::function<void()> callback) {
    TweenHandle::OnStart(std::move(callback));
    return *this;
  }
  SequenceHandle& OnUpdate(std::function<void()> callback) {
    TweenHandle::OnUpdate(std::move(callback));
    return *this;
  }
  SequenceHandle& OnStepComplete(std::function<void()> callback) {
    TweenHandle::OnStepComplete(std::move(callback));
    return *this;
  }
  SequenceHandle& OnComplete(std::function<void()> callback) {
    TweenHandle::OnComplete(std::move(callback));
    return *this;
  }

 private:
  /// The sequence when its timeline may still change, else null (with a message).
  std::shared_ptr<SequenceTween> Open(const char* what) const;
  /// `tween` when it may join this sequence, else null (with a message).
  std::shared_ptr<TweenCore> Adoptable(const char* what, const TweenHandle& tween,
                                       const SequenceTween& sequence) const;

  std::weak_ptr<SequenceTween> sequence_;
};

}  // namespace engine
