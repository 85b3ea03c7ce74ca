/*
 * Both calls lock the weak pointer first, so an expired state means no action or false.
 */
#include "engine/tween/RoutineHandle.h"

#include "engine/tween/RoutineState.h"

namespace engine {

void RoutineHandle::Stop() {
  if (auto state = state_.lock()) state->Stop();
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && state->IsRunning();
}

}  // namespace engine
