/*
 * Keeps the started routines in a list and drives them. Start takes the frame out of the Routine,
 * lists it and runs it at once; RunPhase later resumes those that are due and finishes those whose
 * owner has gone. Finished states are erased only after the loop of RunPhase, since the loop works
 * with indexes and raw pointers.
 */
#include "engine/tween/RoutineRunner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Lifetime.h"
#include "engine/tween/RoutineState.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (shutDown_) return {};
  if (!routine.Valid()) {
    Log::Error("StartRoutine on " + std::string(owner.TypeName()) +
               ": the routine was empty (already started or moved from); call the routine "
               "function again to get a new one");
    return {};
  }
  if (!owner.NodePtr() || !owner.GetNode().ActiveInHierarchy() || IsComponentGoingAway(&owner)) {
    Log::Error("StartRoutine on " + std::string(owner.TypeName()) + " of '" +
               (owner.NodePtr() ? owner.GetNode().Path() : std::string("no node")) +
               "': the node is inactive or being destroyed, so the routine would never run; "
               "activate the node first");
    return {};
  }
  auto state = std::make_shared<RoutineState>(owner, routine.Release());
  // Listed before its first run, so that a StopAll called from the body already finds it.
  routines_.push_back(state);
  state->Resume();
  return RoutineHandle(state);
}

void RoutineRunner::StopAll(const Component& owner) {
  // Goes by index because stopping can destroy a frame, and the destructors of its locals may
  // start routines that grow the list.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& state = *routines_[i];
    if (state.Owner() == &owner) state.Stop();
  }
}

bool RoutineRunner::OwnerGone(const RoutineState& state) const {
  const Component* owner = state.Owner();
  // The order matters: the second test dereferences the owner, which may be null once the
  // component is destroyed.
  return IsComponentGoingAway(owner) || !owner->GetNode().ActiveInHierarchy();
}

void RoutineRunner::RunPhase() {
  // The count is taken once: with three routines listed, one started during the loop lands at
  // index 3 and waits for the next phase.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Raw pointer: resuming may start routines and grow the list; states are
    // only dropped below, after the loop.
    RoutineState* state = routines_[i].get();
    if (!state->IsRunning()) continue;
    if (OwnerGone(*state)) {
      state->Finish();
      continue;
    }
    if (state->IsDue()) state->Resume();
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->IsFinished(); });
}

void RoutineRunner::Shutdown() {
  // Set before any frame is freed, so that destructors running in Finish cannot start a routine
  // and grow the list under the loop.
  shutDown_ = true;
  for (auto& state : routines_) state->Finish();
  routines_.clear();
}

std::size_t RoutineRunner::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(
      routines_.begin(), routines_.end(),
      [this](const std::shared_ptr<RoutineState>& s) { return s->IsRunning() && !OwnerGone(*s); }));
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return TweenEngine::Instance().Routines().Start(owner, std::move(routine));
}

void StopRoutine(RoutineHandle& routine) {
  routine.Stop();
}

void StopAllRoutines(Component& owner) {
  TweenEngine::Instance().Routines().StopAll(owner);
}

}  // namespace engine
