#pragma once
// A main scene in miniature for the game-flow tests: the game manager, the
// level manager with a few level templates, and the shared managers a level
// load resets (grid, main camera with its virtual camera, guide). The process
// state the game keeps between runs (the game state, the SDK singletons) is
// reset before and after every test, so no test sees another's.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/camera/MainCameraController.h"
#include "game/flow/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugSocketManager.h"
#include "game/props/GridManager.h"
#include "game/sdk/MeridianCtr.h"
#include "game/sdk/SDKFactory.h"
#include "game/sdk/SDKManager.h"
#include "support/StandardTestEngine.h"

namespace game::testing {

/// One level template as the tests describe it.
struct LevelShape {
  std::string name;
  LevelLimit limit = LevelLimit::Unlimited;
  int steps = 5;
  /// World x and z of the camera markers below "SetCarmerRange".
  std::vector<engine::Vec2> markers = {{-3.0f, 0.0f}, {5.0f, 2.0f}};
};

class GameFlowFixture : public ::testing::Test {
 protected:
  GameFlowFixture() { ResetProcessState(); }
  ~GameFlowFixture() override { ResetProcessState(); }

  static void ResetProcessState() {
    GameManager::gameState = GameState::Ready;
    SDKManager::Reset();
    MeridianCtr::Reset();
    SDKFactory::Reset();
  }

  /// Builds a template below the inactive "Templates" root.
  engine::Node* AddTemplate(const LevelShape& shape) {
    if (!templates) {
      templates = engine.GetScene().CreateRoot("Templates");
      templates->SetActive(false);
    }
    engine::Node* root = templates->CreateChild(shape.name);
    LevelMessage* message = root->AddComponent<LevelMessage>();
    message->levelData.levelLimit = shape.limit;
    message->levelData.step = shape.steps;
    root->CreateChild("PlugManager")->AddComponent<PlugManager>();
    root->CreateChild("PlugSocketManager")->AddComponent<PlugSocketManager>();
    engine::Node* range = root->CreateChild("SetCarmerRange");
    int i = 0;
    for (const engine::Vec2& m : shape.markers)
      range->CreateChild("Marker" + std::to_string(i++))->SetPosition({m.x, 0.0f, m.y});
    return root;
  }

  /// Adds `count` plain templates named "T1", "T2", ...
  void AddTemplates(int count) {
    for (int i = 1; i <= count; ++i) AddTemplate({"T" + std::to_string(i)});
  }

  /// Builds the managers; the game starts on the next frame.
  void BuildGame(DataAnalyticsSDK sdk = DataAnalyticsSDK::None, bool orthographic = true) {
    auto cameraNode = engine::Node::CreateDetached("Main Camera");
    cameraNode->SetTag("MainCamera");
    camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = orthographic;
    engine.GetScene().AddRoot(std::move(cameraNode));

    auto game = engine::Node::CreateDetached("Game");
    gameManager = game->AddComponent<GameManager>();
    gameManager->SDK = sdk;
    levelManager = game->AddComponent<LevelManager>();
    if (templates)
      for (const auto& child : templates->Children())
        levelManager->levels.emplace_back(child.get());
    game->AddComponent<GridManager>();
    game->AddComponent<GuideManager>();
    engine::Node* rig = game->CreateChild("VirtualCamera");
    virtualCamera = rig->AddComponent<engine::VirtualCamera>();
    framing = rig->AddComponent<engine::FramingFollower>();
    cameraController = game->AddComponent<MainCameraController>();
    cameraController->virtualCamera = virtualCamera;
    engine.GetScene().AddRoot(std::move(game));
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60.0);
  }

  void PressKey(engine::KeyCode key) {
    engine.input.SetKeyState(key, true);
    Frames();
    engine.input.SetKeyState(key, false);
    Frames();
  }

  /// The level copy in play's name, or "".
  std::string CurrentName() const {
    const engine::Node* level = levelManager->CurrentLevel();
    return level ? level->Name() : "";
  }

  testsupport::StandardTestEngine engine;
  engine::LogCapture log{engine.log};
  engine::Node* templates = nullptr;
  engine::Camera* camera = nullptr;
  GameManager* gameManager = nullptr;
  LevelManager* levelManager = nullptr;
  engine::VirtualCamera* virtualCamera = nullptr;
  engine::FramingFollower* framing = nullptr;
  MainCameraController* cameraController = nullptr;
};

}  // namespace game::testing
