/*
 * Calls from the area unlocks are forwarded to the scene's CameraManager, with the camera number
 * translated to a role on the way. Nothing is stored between calls: both methods fetch the manager
 * anew, and without one they log an error and return.
 */
#include "app/demo/CameraManagerGlance.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraType.h"
#include "game/core/FuncManager.h"

namespace app {

namespace {

// Null when no manager is found, after logging, so callers need just a null test.
game::CameraManager* Switcher() {
  game::CameraManager* cameras = game::FuncManager::GetManager<game::CameraManager>();
  if (!cameras)
    engine::Log::Error(
        "CameraManagerGlance: no CameraManager under the FuncManager, so the unlocks' glance "
        "is skipped; place one there");
  return cameras;
}

// Any number other than the assistant's counts as the main camera, so an unknown one still moves a
// view.
game::CameraType RoleOf(int cameraType) {
  return cameraType == game::ProcessCamera::AssistantCamera ? game::CameraType::AssistantCamera
                                                            : game::CameraType::MainCamera;
}

}  // namespace

void CameraManagerGlance::SetFollowTarget(int cameraType, engine::Node& followTarget) {
  if (game::CameraManager* cameras = Switcher())
    cameras->SetFollowTarget(RoleOf(cameraType), &followTarget);
}

void CameraManagerGlance::CutCinemaCamera(int cameraType, float cutTime,
                                          engine::BlendStyle cutEase) {
  if (game::CameraManager* cameras = Switcher())
    cameras->CutCinemaCamera(RoleOf(cameraType), cutTime, cutEase);
}

}  // namespace app
