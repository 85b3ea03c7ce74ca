#pragma once
// One started routine as the runner keeps it: the component it works for, its
// suspended frame, and whether it is running or finished. The frame is freed
// as soon as the routine finishes or is stopped (or, when it stops itself
// while running, as soon as it suspends).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Routine.h"

namespace engine {

class RoutineState {
 public:
  RoutineState(Component& owner, Routine::Frame frame);
  ~RoutineState();
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;

  /// The component the routine works for, while it lives.
  Component* Owner() const { return owner_.Get(); }
  /// Whether the routine will run again.
  bool IsRunning() const { return !finished_ && !stopRequested_; }
  /// Whether the frame has been let go (the runner drops the state then).
  bool IsFinished() const { return finished_; }

  /// Stops the routine; a routine that is executing stops at its next suspension.
  void Stop();
  /// Runs the body up to its next suspension (or its end).
  void Resume();
  /// Whether what the routine waits for is over.
  bool IsDue() const;
  /// Frees the frame without running any more of it.
  void Finish();

 private:
  Ref<Component> owner_;
  Routine::Frame frame_;
  bool executing_ = false;
  bool stopRequested_ = false;
  bool finished_ = false;
};

}  // namespace engine
