#pragma once
// Runs the routines started on components. A routine started with
// StartRoutine runs at once, synchronously, up to its first co_await (so the
// code before its first wait has run when StartRoutine returns); afterwards it
// resumes in the engine's routine phase whenever what it waits for is over.
//
// A routine belongs to its owner component: it stops for good (never resumes,
// its frame is freed) when the owner is destroyed or queued for destruction,
// or when the owner's node is no longer active in the hierarchy. This is
// checked before every resume, in every routine phase; a node deactivated and
// reactivated again before the routine phase is not noticed, so components
// that restart a routine in OnEnable stop the old one in OnDisable.
//
// Routines started during the routine phase (by another routine) wait for
// the next phase before they are considered again.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Routine.h"
#include "engine/tween/RoutineHandle.h"

namespace engine {

class Component;
class RoutineState;

class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  /// Starts `routine` on behalf of `owner` and runs it to its first suspension.
  RoutineHandle Start(Component& owner, Routine routine);
  /// Stops every routine of `owner`.
  void StopAll(const Component& owner);
  /// Resumes the routines that are due (the engine's routine phase).
  void RunPhase();
  /// Stops everything (engine shutdown); later starts are ignored.
  void Shutdown();
  /// Routines that will still resume.
  std::size_t RunningCount() const;

 private:
  bool OwnerGone(const RoutineState& state) const;

  std::vector<std::shared_ptr<RoutineState>> routines_;
  bool shutDown_ = false;
};

/// Starts a routine on `owner` through the running engine's tween engine.
RoutineHandle StartRoutine(Component& owner, Routine routine);
/// Stops a routine (same as handle.Stop()).
void StopRoutine(RoutineHandle& routine);
/// Stops every routine of `owner`.
void StopAllRoutines(Component& owner);

}  // namespace engine
