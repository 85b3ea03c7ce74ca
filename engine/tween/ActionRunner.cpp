/*
 * Start queues an action, RunPhase lets Advance move it as far as its time allows, and finished
 * actions are erased when the phase ends. Callbacks can call Start and StopAll while the list is
 * being walked, so until then actions are only appended or flagged. Each sits behind its own
 * pointer, which keeps the reference Advance holds valid when the list grows.
 */
#include "engine/tween/ActionRunner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Lifetime.h"
#include "engine/tween/TweenCore.h"

namespace engine {

ActionRunner::ActionRunner(const Time& time) : time_(time) {}

ActionRunner::~ActionRunner() = default;

void ActionRunner::Start(Component& owner, std::vector<ActionSequence::Step> steps) {
  if (IsComponentGoingAway(&owner)) {
    Log::Error("ActionSequence.Start on " + std::string(owner.TypeName()) +
               ": the owner is being destroyed, so the action would never run; start it on a "
               "component that stays");
    return;
  }
  auto action = std::make_unique<Action>();
  action->owner.Reset(&owner);
  action->steps = std::move(steps);
  // Time before Start is not credited to the first delay.
  action->lastSeen = time_.Elapsed();
  actions_.push_back(std::move(action));
}

void ActionRunner::StopAll(const Component& owner) {
  for (auto& action : actions_)
    if (action->owner.Get() == &owner) action->finished = true;
}

void ActionRunner::Advance(Action& action) {
  const double now = time_.Elapsed();
  action.bank += now - action.lastSeen;
  action.lastSeen = now;
  while (action.next < action.steps.size()) {
    ActionSequence::Step& step = action.steps[action.next];
    if (!step.callback) {
      const double delay = static_cast<double>(step.delay);
      // The tolerance keeps a sum of frame times that rounds just short from costing one more
      // frame.
      if (action.bank + kTweenTimeEpsilon < delay) return;
      // With frames of 0.2 s, a 0.3 s delay ends at a bank of 0.4 and leaves 0.1 for the next; the
      // clamp removes the tiny negative the tolerance can leave.
      action.bank = std::max(0.0, action.bank - delay);
      ++action.next;
      continue;
    }
    ++action.next;
    // A copy: the callback may start actions (growing the list) or stop this one.
    const std::function<void()> call = step.callback;
    call();
    if (action.finished || IsComponentGoingAway(action.owner.Get())) {
      action.finished = true;
      return;
    }
  }
  action.finished = true;
}

void ActionRunner::RunPhase() {
  // Actions started by a callback in this phase lie beyond count and wait for the next phase.
  const std::size_t count = actions_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Action* action = actions_[i].get();
    if (action->finished) continue;
    if (IsComponentGoingAway(action->owner.Get())) {
      action->finished = true;
      continue;
    }
    Advance(*action);
  }
  std::erase_if(actions_, [](const std::unique_ptr<Action>& a) { return a->finished; });
}

void ActionRunner::Shutdown() {
  // Destroys the actions at once instead of flagging them, so it must not be called from a
  // callback.
  actions_.clear();
}

std::size_t ActionRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(actions_.begin(), actions_.end(), [](const std::unique_ptr<Action>& a) {
        return !a->finished && !IsComponentGoingAway(a->owner.Get());
      }));
}

}  // namespace engine
