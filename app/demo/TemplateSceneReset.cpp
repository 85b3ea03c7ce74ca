/*
 * Answers a SceneReset event by restoring the character's starting pose and resuming play. Awake
 * subscribes and Start records the pose, so ResetScene works only after Start has found a
 * character.
 */
#include "app/demo/TemplateSceneReset.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/fields/ComponentRegistry.h"
#include "game/camera/CameraManager.h"
#include "game/core/FuncManager.h"
#include "game/core/GameState.h"
#include "game/core/SceneReset.h"
#include "game/flow/GameManager.h"

namespace app {

void TemplateSceneReset::Register(engine::ComponentRegistry& registry) {
  registry.Register<TemplateSceneReset>().Field("player", &TemplateSceneReset::player);
}

void TemplateSceneReset::Awake() {
  if (!player) player = &GetNode();
  // Subscribed in Awake, before the pose is known; a reset arriving that early is caught by the
  // started_ check.
  engine::EventBus::Of(*this).Register<game::SceneReset>(
      [this](game::SceneReset&) { ResetScene(); }, *this);
}

void TemplateSceneReset::Start() {
  if (engine::Node* character = player.Get()) {
    startPosition_ = character->Position();
    startRotation_ = character->Rotation();
    started_ = true;
  }
}

void TemplateSceneReset::ResetScene() {
  engine::Node* character = player.Get();
  // Without the started_ check, an early reset would send the character to the default position,
  // the origin.
  if (!character || !started_) {
    engine::Log::Error("TemplateSceneReset on \"" + GetNode().Path() +
                       "\": no character to put back; name the player node");
    return;
  }
  character->SetPosition(startPosition_);
  character->SetRotation(startRotation_);
  // A lost or finished stage plays again, so the time slider can run out once more.
  game::GameManager::gameState = game::GameState::Playing;
  // Comes after the move, so the camera is brought back to the restored position. A scene without
  // a camera manager skips it.
  if (auto* cameras = game::FuncManager::GetManager<game::CameraManager>())
    cameras->HaulBackVirtualCameraByDampingZero();
  engine::Log::Info("TemplateSceneReset: the character is back at its start");
}

}  // namespace app
