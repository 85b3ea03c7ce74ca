/*
 * Owns one started frame and decides when it may be destroyed. Resume marks the time the body
 * runs; a Stop in that time only leaves a request, which Resume carries out once the body has
 * suspended.
 */
#include "engine/tween/RoutineState.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

RoutineState::RoutineState(Component& owner, Routine::Frame frame)
    : owner_(&owner), frame_(frame) {}

RoutineState::~RoutineState() {
  if (frame_) frame_.destroy();
}

void RoutineState::Stop() {
  stopRequested_ = true;
  if (!executing_) Finish();
}

bool RoutineState::IsDue() const {
  return frame_ && frame_.promise().PendingWait().IsDue();
}

void RoutineState::Finish() {
  finished_ = true;
  if (frame_ && !executing_) {
    Routine::Frame frame = frame_;
    // Emptied before the destroy, so that a destructor in the frame that calls Stop or Finish
    // again finds nothing to free twice.
    frame_ = {};
    frame.destroy();
  }
}

void RoutineState::Resume() {
  if (finished_ || !frame_ || frame_.done()) return;
  executing_ = true;
  frame_.resume();
  executing_ = false;
  // The exception is stored in the promise, which lives in the frame, so it is read before Finish
  // frees it.
  if (std::exception_ptr error = frame_.promise().Error()) {
    std::string what = "unknown exception";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    const Component* owner = owner_.Get();
    Log::Error("routine of " +
               (owner ? std::string(owner->TypeName()) + " on '" + owner->GetNode().Path() + "'"
                      : std::string("a destroyed component")) +
               " stopped by an exception: " + what);
    Finish();
    return;
  }
  if (frame_.done() || stopRequested_) Finish();
}

}  // namespace engine
