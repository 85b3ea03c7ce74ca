/*
 * Lists the camera components for the scene loader, together with the members a scene may set.
 */
#include "game/camera/RegisterCameraComponents.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/ComponentRegistry.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MainCameraController.h"
#include "game/camera/PlayerController.h"
#include "game/camera/UICameraController.h"

namespace game {

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  // Members left out here, such as targets, targetIndex, costTime and framingFollower, are working
  // state that the controller sets or resets while running.
  registry.Register<MainCameraController>()
      .Field("virtualCamera", &MainCameraController::virtualCamera)
      .Field("speed", &MainCameraController::speed)
      .Field("nearClipPlane", &MainCameraController::nearClipPlane)
      .Field("player", &MainCameraController::player);
  registry.Register<UICameraController>();
  // The entries' own keys come from CameraMessage::Describe.
  registry.Register<CameraManager>().Field("cameraMess", &CameraManager::cameraMess);
  registry.Register<PlayerController>();
}

}  // namespace game
