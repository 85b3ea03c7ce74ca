#pragma once
// The engine-wide list of virtual cameras that are active and enabled, in the
// order they were last activated. Virtual cameras enter it when enabled and
// leave it when disabled; the brain asks it which one should be live. It is
// added to the engine by the first virtual camera that needs it, so engines
// without virtual cameras carry nothing for them.

#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class VirtualCamera;

class VirtualCameraRig : public EngineService {
 public:
  /// The rig of an engine, added on first use.
  static VirtualCameraRig& Of(Engine& engine);

  /// Puts a camera at the end of the activation order (called from OnEnable).
  void Activate(VirtualCamera& camera);
  /// Takes a camera out of the list (called from OnDisable).
  void Deactivate(const VirtualCamera& camera);

  /// Active cameras, least recently activated first.
  const std::vector<Ref<VirtualCamera>>& ActiveCameras() const { return active_; }
  /// The camera that should be live: highest priority, and of equal priorities
  /// the most recently activated; null when none is active.
  VirtualCamera* HighestPriority() const;

 private:
  std::vector<Ref<VirtualCamera>> active_;
};

}  // namespace engine
