/*
 * Points one virtual camera at level targets and can move the controller's own node to a point and
 * back. Awake fetches the follower that GoToNextLevelPart and GetHorizontalfov use, and Init
 * clears the queue between levels. Follow and FollowPlay form a chain: the first switches the
 * virtual camera off, moves out and stores costTime, and after a pause the second uses that time
 * for the way back and switches the camera on again.
 */
#include "game/camera/MainCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"

namespace game {

void MainCameraController::Awake() {
  SingletonManager<MainCameraController>::Awake();
  targets.clear();
  engine::VirtualCamera* camera = virtualCamera.Get();
  if (!camera) {
    engine::Log::Error("MainCameraController on \"" + GetNode().Path() +
                       "\": no virtualCamera is set; levels will not be framed (set the field "
                       "to the level's virtual camera in the scene)");
    return;
  }
  // Fetched once, so assigning another virtualCamera later does not update the follower.
  framingFollower = camera->Framing();
  if (!framingFollower)
    engine::Log::Error("MainCameraController on \"" + GetNode().Path() +
                       "\": the virtual camera on \"" + camera->GetNode().Path() +
                       "\" has no FramingFollower; level parts cannot set a follow distance");
}

void MainCameraController::Init() {
  if (engine::VirtualCamera* camera = virtualCamera.Get()) camera->follow.Reset();
  targetIndex = 0;
  targets.clear();
}

void MainCameraController::SetCamera(const FollowTarget& follow) {
  engine::VirtualCamera* camera = virtualCamera.Get();
  if (!camera) return;
  camera->follow = follow.target;
  camera->lens.orthographicSize = follow.fieldOfView;
}

// Parts are visited by rising z: targets at z 10, 30 and 20 are followed as 10, 20, 30, and a
// fourth call changes nothing. The list is sorted again on each call while targetIndex keeps
// counting, so queue all parts before the first step; one sorted in ahead of the index would shift
// the rest.
void MainCameraController::GoToNextLevelPart(engine::Node* target) {
  // Dead targets sort last, so a part removed with its level never comes first.
  const auto z = [](const FollowTarget& t) {
    const engine::Node* node = t.target.Get();
    return node ? node->Position().z : INFINITY;
  };
  std::stable_sort(targets.begin(), targets.end(),
                   [&](const FollowTarget& a, const FollowTarget& b) { return z(a) < z(b); });
  engine::VirtualCamera* camera = virtualCamera.Get();
  // An explicit target takes no step in the queue: targetIndex and the camera distance stay as
  // they are.
  if (target) {
    if (camera) camera->follow = target;
    return;
  }
  if (targetIndex < 0 || static_cast<std::size_t>(targetIndex) >= targets.size()) return;
  const FollowTarget& next = targets[static_cast<std::size_t>(targetIndex)];
  if (camera) camera->follow = next.target;
  if (engine::FramingFollower* stage = framingFollower.Get())
    stage->cameraDistance = next.fieldOfView;
  ++targetIndex;
}

void MainCameraController::HomeStretch(engine::Node& finalball) {
  if (engine::VirtualCamera* camera = virtualCamera.Get()) camera->follow = &finalball;
}

void MainCameraController::Follow(const engine::Vec3& point) {
  engine::Node* playerNode = player.Get();
  if (!playerNode) {
    engine::Log::Error("MainCameraController.Follow on \"" + GetNode().Path() +
                       "\": no player is set, so there is nothing to look from; set the "
                       "player field in the scene");
    return;
  }
  // The node moves by the vector from player to point instead of to the point itself, which keeps
  // its own distance and angle to what it looks at.
  const engine::Vec3 offset = point - playerNode->Position();
  // A distance of 2.6 at speed 1.3 takes 2 seconds. A speed of zero or less gives a time of 0
  // instead of a division by zero.
  costTime = speed > 0.0f ? glm::length(offset) / speed : 0.0f;
  if (engine::VirtualCamera* camera = virtualCamera.Get()) camera->SetEnabled(false);
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  engine::Node& self = GetNode();
  const engine::Ref<MainCameraController> alive(this);
  tweens.Sequence()
      .Append(tweens.Move(self, self.Position() + offset, costTime).SetEase(engine::Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([alive, point] {
        if (MainCameraController* controller = alive.Get()) controller->FollowPlay(point);
      });
}

void MainCameraController::FollowPlay(const engine::Vec3& point) {
  engine::Node* playerNode = player.Get();
  if (!playerNode) return;
  // Measured from the player's present position, so if the player moved during the look, the node
  // ends up shifted by that same movement.
  const engine::Vec3 back = playerNode->Position() - point;
  engine::Node& self = GetNode();
  const engine::Ref<MainCameraController> alive(this);
  engine::TweenEngine::Of(*this)
      .Move(self, self.Position() + back, costTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([alive] {
        MainCameraController* controller = alive.Get();
        if (!controller) return;
        if (engine::VirtualCamera* camera = controller->virtualCamera.Get()) {
          // Set while the camera is still off, so it comes back at size 5, whatever size SetCamera
          // gave before.
          camera->lens.orthographicSize = 5.0f;
          camera->SetEnabled(true);
        }
      });
}

float MainCameraController::GetHorizontalfov() const {
  const engine::FramingFollower* stage = framingFollower.Get();
  const float verticalDegrees = stage ? stage->maximumFOV : 60.0f;
  const engine::Camera* main = engine::Camera::Main();
  const float aspect = main ? main->Aspect() : 9.0f / 16.0f;
  const float t = std::tan(glm::radians(verticalDegrees) * 0.5f);
  // The factors 40, 0.5 and 20 cancel out, leaving atan(t * aspect). With the fallbacks of 60
  // degrees and 9/16, t is about 0.577, the product about 0.325 and the result about 36 degrees.
  const float h = std::atan(t * 40.0f * aspect * 0.5f / 20.0f);
  return glm::degrees(2.0f * h);
}

}  // namespace game
