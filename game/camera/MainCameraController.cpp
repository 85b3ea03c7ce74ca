#include "game/camera/MainCameraController.h"

namespace game {

void MainCameraController::Awake() {}
void MainCameraController::Init() {}
void MainCameraController::SetCamera(const FollowTarget& /*follow*/) {}
void MainCameraController::GoToNextLevelPart(engine::Node* /*target*/) {}
void MainCameraController::HomeStretch(engine::Node& /*finalball*/) {}
void MainCameraController::Follow(const engine::Vec3& /*point*/) {}
void MainCameraController::FollowPlay(const engine::Vec3& /*point*/) {}
float MainCameraController::GetHorizontalfov() const {
  return {};
}

}  // namespace game
