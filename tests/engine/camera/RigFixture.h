#pragma once
// A main camera seen from above with a brain on it, and helpers to add
// virtual cameras; shared by the camera rig tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "support/StandardTestEngine.h"

namespace camera_test {

inline constexpr float kFrame60 = 1.0f / 60.0f;
inline const engine::Vec3 kFromAbove(90.0f, 0.0f, 0.0f);

struct MainCameraRig {
  MainCameraRig() {
    mainNode = engine.GetScene().CreateRoot("Main Camera");
    mainNode->SetTag("MainCamera");
    camera = mainNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    brain = mainNode->AddComponent<engine::CameraBrain>();
  }

  /// A virtual camera looking down from `position`, without a position stage.
  engine::VirtualCamera* AddVirtualCamera(const std::string& name, int priority,
                                          const engine::Vec3& position = engine::Vec3(0, 10, 0)) {
    engine::Node* node = engine.GetScene().CreateRoot(name);
    node->SetPosition(position);
    node->SetEulerAngles(kFromAbove);
    auto* vcam = node->AddComponent<engine::VirtualCamera>();
    vcam->priority = priority;
    return vcam;
  }

  /// Runs whole frames of dt seconds for about `seconds`.
  void Run(float seconds, float dt = kFrame60) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }

  engine::Vec3 CameraPosition() const { return mainNode->Position(); }

  testsupport::StandardTestEngine engine;
  engine::Node* mainNode = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
};

class RigFixture : public ::testing::Test, public MainCameraRig {};

}  // namespace camera_test
