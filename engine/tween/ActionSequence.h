#pragma once
// Delayed actions: a list of steps, callbacks and delays, run in order on
// behalf of an owner component.
//
//   ActionSequence::Delay(1.0f, [this] { Notify(); }).Start(*this);
//   ActionSequence::Sequence().Callback(flash).Delay(0.3f).Callback(flash).Start(*this);
//
// Start hands a copy of the steps to the engine's action runner. The steps
// run in the engine's routine phase on scaled time, beginning with the phase
// of the frame Start is called in (or the next frame when Start comes after
// that phase); delays count the frame times after Start. When the owner is
// destroyed (or queued for destruction) the remaining steps are dropped
// without being called. Time left over by a delay carries into the next one,
// so a chain of delays keeps its total length under any frame rate.

#include <functional>
#include <vector>

namespace engine {

class Component;

class ActionSequence {
 public:
  /// One step: a delay (seconds > 0, no callback) or a callback.
  struct Step {
    float delay = 0.0f;
    std::function<void()> callback;
  };

  /// An action that calls `callback` once, `seconds` after it is started.
  static ActionSequence Delay(float seconds, std::function<void()> callback);
  /// An empty list of steps, to add to in order.
  static ActionSequence Sequence();

  /// Adds a call.
  ActionSequence& Callback(std::function<void()> callback);
  /// Adds a wait of `seconds` of scaled time.
  ActionSequence& Delay(float seconds);

  /// Runs the steps on behalf of `owner`, frame by frame.
  void Start(Component& owner) const;

  /// The steps added so far.
  const std::vector<Step>& Steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

}  // namespace engine
