#pragma once
// Lets the area unlocks glance at a newly shown zone through the scene's
// camera switcher: the unlocks speak of cameras by number (0 main, 1
// assistant), the switcher by role, and this passes one on as the other. The
// switcher is looked up at each call, so a scene that loses it only loses the
// glance.

#include "engine/camera/BlendStyle.h"
#include "game/progression/ProcessCamera.h"

namespace app {

class CameraManagerGlance : public game::ProcessCamera {
 public:
  /// Points the switcher's camera of that number at `followTarget`.
  void SetFollowTarget(int cameraType, engine::Node& followTarget) override;
  /// Blends the view to the switcher's camera of that number.
  void CutCinemaCamera(int cameraType, float cutTime, engine::BlendStyle cutEase) override;
};

}  // namespace app
