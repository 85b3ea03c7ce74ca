#pragma once
// Runs started ActionSequences in the engine's routine phase: each frame a
// running action takes the scaled frame time into its bank and walks its
// steps while the bank covers the delays, calling the callbacks in between.
// An action whose owner is destroyed (or queued for destruction) is dropped
// without calling what is left; a callback that destroys the owner stops the
// rest at once.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/ActionSequence.h"

namespace engine {

class Component;
class Time;

class ActionRunner {
 public:
  explicit ActionRunner(const Time& time);
  ~ActionRunner();
  ActionRunner(const ActionRunner&) = delete;
  ActionRunner& operator=(const ActionRunner&) = delete;

  /// Starts running `steps` on behalf of `owner`.
  void Start(Component& owner, std::vector<ActionSequence::Step> steps);
  /// Drops every action of `owner` without calling its remaining steps.
  void StopAll(const Component& owner);
  /// Advances every running action (the engine's routine phase).
  void RunPhase();
  /// Drops everything (engine shutdown).
  void Shutdown();
  /// Actions still running.
  std::size_t RunningCount() const;

 private:
  struct Action {
    Ref<Component> owner;
    std::vector<ActionSequence::Step> steps;
    std::size_t next = 0;
    double bank = 0.0;      // scaled seconds received and not yet spent on delays
    double lastSeen = 0.0;  // scaled clock when the bank was last filled
    bool finished = false;
  };

  void Advance(Action& action);

  const Time& time_;
  std::vector<std::unique_ptr<Action>> actions_;
};

}  // namespace engine
