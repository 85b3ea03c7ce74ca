#pragma once
// A timeline of tweens, intervals and callbacks, itself a tween: it has a
// delay, loops and callbacks of its own. Append places an item after
// everything before it, Join places a tween at the same time as the last
// appended one, AppendInterval adds empty time, AppendCallback a call at the
// current end. Its own timeline is linear; each tween keeps its ease.
//
// Going forward, items are played in the order they were added: a tween reads
// its start values when the timeline first reaches it (so a tween appended
// after another starts from where that one ended) and fires its own callbacks.
// Loops restart the items from their start values, or, back and forth, play
// the values backwards (without callbacks) on every second loop.
//
// The sequence is fixed once it starts; tweens inside it are driven only by
// the sequence and are killed with it. If a node any of its tweens works on is
// destroyed, the whole sequence stops without effect.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTween final : public TweenCore {
 public:
  SequenceTween();

  /// Adds a tween after everything added so far.
  void Append(std::shared_ptr<TweenCore> tween);
  /// Adds a tween that starts together with the last appended one.
  void Join(std::shared_ptr<TweenCore> tween);
  /// Adds empty time at the end.
  void AppendInterval(double seconds);
  /// Adds a call at the current end.
  void AppendCallback(std::function<void()> callback);
  /// Whether `tween` is this sequence or lies anywhere inside it.
  bool Contains(const TweenCore& tween) const;

  // The tween interface, applied to the whole timeline (see TweenCore).
  bool TargetsNode(const Node& node) const override;
  bool TargetLost() const override;
  double LoopDuration() const override { return length_; }
  void Goto(double t) override;
  void Seek(double t) override;
  void Rewind() override;
  void MarkKilled() override;

 protected:
  void ResetState() override;

 private:
  struct Entry {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
    bool done = false;  // reached and finished in the loop under way
  };

  void Render(double inLoop, bool backward);
  void RenderForward(double position);
  void SeekItems(double position);
  void BeginNextLoop();

  std::vector<Entry> entries_;
  double length_ = 0.0;
  double lastAppendAt_ = 0.0;
};

}  // namespace engine
