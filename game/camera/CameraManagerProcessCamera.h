#pragma once
// The scene's camera switcher seen as the camera the area unlocks glance
// with: camera numbers 0 and 1 are the switcher's main and assistant roles,
// and each call goes to the switcher as long as it lives (a destroyed
// switcher makes the calls do nothing, so a glance pending across a scene
// change is harmless). A number that names no role is refused with a line.

#include <memory>

#include "engine/core/Ref.h"
#include "game/progression/ProcessCamera.h"

namespace game {

class CameraManager;

class CameraManagerProcessCamera : public ProcessCamera {
 public:
  explicit CameraManagerProcessCamera(CameraManager& manager);

  /// The registry's camera switcher as the unlocks' camera, or null when it holds none.
  static std::shared_ptr<ProcessCamera> ForScene();

  /// Retargets the switcher's camera of that role.
  void SetFollowTarget(int cameraType, engine::Node& followTarget) override;
  /// Blends the switcher's view to the camera of that role.
  void CutCinemaCamera(int cameraType, float cutTime, engine::BlendStyle cutEase) override;

 private:
  engine::Ref<CameraManager> manager_;
};

}  // namespace game
