#pragma once
// What the area unlocks need of a camera switcher to glance at a newly shown
// zone: retarget a camera and blend to it. The scene's camera switcher is
// plugged in through this seam in code (ProcessManager::cameraSwitch), so the
// unlocks run, without the glance, in scenes that have none. Camera numbers
// follow the switcher's camera types: 0 the main camera, 1 the assistant.

#include "engine/camera/BlendStyle.h"

namespace engine {
class Node;
}

namespace game {

class ProcessCamera {
 public:
  static constexpr int MainCamera = 0;
  static constexpr int AssistantCamera = 1;

  virtual ~ProcessCamera() = default;
  /// Points the camera `cameraType` at `followTarget`.
  virtual void SetFollowTarget(int cameraType, engine::Node& followTarget) = 0;
  /// Blends the view to the camera `cameraType` over `cutTime` seconds.
  virtual void CutCinemaCamera(int cameraType, float cutTime, engine::BlendStyle cutEase) = 0;
};

}  // namespace game
