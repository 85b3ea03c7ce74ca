#pragma once
// A service the engine holds for its lifetime (event bus, tweens, physics,
// prefs, backends...). The frame calls each service's phase hooks in the order
// services were added; a service overrides only the phases it takes part in.

namespace engine {

class Engine;

class EngineService {
 public:
  virtual ~EngineService() = default;

  /// After FixedUpdate in every fixed step (physics).
  virtual void FixedStepPhase() {}
  /// After the fixed steps, before Update (interface and scene pointer notices).
  virtual void PointerPhase() {}
  /// After Update (routines, delayed actions).
  virtual void RoutinePhase() {}
  /// After routines (tweens).
  virtual void TweenPhase() {}
  /// After the destroy queue is flushed (drawing, audio).
  virtual void EndOfFramePhase() {}
  /// Before the scene is torn down when the engine stops.
  virtual void Shutdown() {}
};

}  // namespace engine
