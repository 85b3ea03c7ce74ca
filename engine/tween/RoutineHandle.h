#pragma once
// What StartRoutine returns: a copyable handle that can stop the routine and
// tells whether it still runs. Safe to use after the routine ended or its
// owner went away; it then does nothing and reports "not running".

#include <memory>

namespace engine {

class RoutineState;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  /// Stops the routine; it never resumes and its frame is freed.
  void Stop();
  /// Whether the routine will resume again.
  bool IsRunning() const;
  /// Same as IsRunning.
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
