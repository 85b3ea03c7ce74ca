#pragma once
// A main camera with a brain, seen from above, plus helpers to add virtual
// cameras and run frames: the ground the camera switcher and shake tests stand on.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/StandardTestEngine.h"

namespace game::camera_test {

class CameraSceneFixture : public ::testing::Test {
 protected:
  CameraSceneFixture() {
    mainNode = engine.GetScene().CreateRoot("Main Camera");
    mainNode->SetTag("MainCamera");
    camera = mainNode->AddComponent<engine::Camera>();
    brain = mainNode->AddComponent<engine::CameraBrain>();
  }

  /// A virtual camera with a position stage, at the default priority.
  engine::VirtualCamera* AddVirtualCamera(const std::string& name) {
    engine::Node* node = engine.GetScene().CreateRoot(name);
    node->SetPosition({0.0f, 10.0f, 0.0f});
    auto* vcam = node->AddComponent<engine::VirtualCamera>();
    node->AddComponent<engine::FramingFollower>();
    return vcam;
  }

  /// Runs frames of dt real seconds for about `seconds`.
  void Run(float seconds, float dt = 0.02f) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }

  testsupport::StandardTestEngine engine;
  engine::Node* mainNode = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
};

}  // namespace game::camera_test
