/*
 * Builds the step list through chained calls on one object; Start leaves the list unchanged, so a
 * sequence can be started repeatedly.
 */
#include "engine/tween/ActionSequence.h"

#include <utility>

#include "engine/tween/TweenEngine.h"

namespace engine {

ActionSequence ActionSequence::Delay(float seconds, std::function<void()> callback) {
  ActionSequence sequence;
  sequence.Delay(seconds).Callback(std::move(callback));
  return sequence;
}

ActionSequence ActionSequence::Sequence() {
  return ActionSequence();
}

ActionSequence& ActionSequence::Callback(std::function<void()> callback) {
  // An empty callback makes a step that the runner passes as a zero delay.
  steps_.push_back(Step{0.0f, std::move(callback)});
  return *this;
}

ActionSequence& ActionSequence::Delay(float seconds) {
  // Zero, negative and NaN waits add no step.
  if (seconds > 0.0f) steps_.push_back(Step{seconds, nullptr});
  return *this;
}

void ActionSequence::Start(Component& owner) const {
  TweenEngine::Instance().Actions().Start(owner, steps_);
}

}  // namespace engine
