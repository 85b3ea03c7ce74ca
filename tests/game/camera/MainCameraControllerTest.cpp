/*
 * Exercises the controller that points a virtual camera at level parts and sets its lens size or
 * its framing distance. The fixture gives every test one "Camera" node that carries the virtual
 * camera, the framing follower and the controller, plus a helper that places parts along z. Tests
 * call the controller and read the camera's fields straight away, with no frame in between. The
 * last test has its own engine, because it needs a controller without a virtual camera.
 */
#include "game/camera/MainCameraController.h"

#include <gtest/gtest.h>

#include "engine/camera/FramingFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

class MainCameraControllerTest : public ::testing::Test {
 protected:
  MainCameraControllerTest() {
    auto node = engine::Node::CreateDetached("Camera");
    virtualCamera = node->AddComponent<engine::VirtualCamera>();
    framing = node->AddComponent<engine::FramingFollower>();
    framing->cameraDistance = 10.0f;
    controller = node->AddComponent<MainCameraController>();
    // Set while the node is still detached: joining the scene is when the controller reports a
    // missing camera, as the last test shows.
    controller->virtualCamera = virtualCamera;
    engine.GetScene().AddRoot(std::move(node));
  }
  engine::Node* Part(float z) {
    engine::Node* n = engine.GetScene().CreateRoot("Part" + std::to_string(static_cast<int>(z)));
    n->SetPosition({0.0f, 0.0f, z});
    return n;
  }

  testsupport::StandardTestEngine engine;
  engine::VirtualCamera* virtualCamera = nullptr;
  engine::FramingFollower* framing = nullptr;
  MainCameraController* controller = nullptr;
};

// The 12 must land in the lens and not in the follower, whose distance keeps the fixture's 10.
// GoToNextLevelPart does write that distance.
TEST_F(MainCameraControllerTest, SetCameraSizesTheLensAndLeavesTheFollowDistance) {
  engine::Node* target = Part(0.0f);
  controller->SetCamera({target, 12.0f});
  EXPECT_EQ(virtualCamera->follow.Get(), target);
  EXPECT_FLOAT_EQ(virtualCamera->lens.orthographicSize, 12.0f);
  EXPECT_FLOAT_EQ(framing->cameraDistance, 10.0f);
  EXPECT_EQ(controller->framingFollower.Get(), framing);
}

TEST_F(MainCameraControllerTest, LevelPartsAreVisitedFromNearToFarAndThenNothingChanges) {
  engine::Node* far = Part(10.0f);
  engine::Node* near = Part(0.0f);
  engine::Node* middle = Part(5.0f);
  // Listed at z 10, 0, 5 and expected at 0, 5, 10, so the order of the list must not matter.
  controller->targets = {{far, 30.0f}, {near, 10.0f}, {middle, 20.0f}};
  for (auto [node, distance] : {std::pair{near, 10.0f}, {middle, 20.0f}, {far, 30.0f}}) {
    controller->GoToNextLevelPart();
    EXPECT_EQ(virtualCamera->follow.Get(), node);
    EXPECT_FLOAT_EQ(framing->cameraDistance, distance);
  }
  // A fourth call with three parts leaves the index at 3, one past the last entry, and the last
  // part stays followed.
  controller->GoToNextLevelPart();
  EXPECT_EQ(virtualCamera->follow.Get(), far);
  EXPECT_EQ(controller->targetIndex, 3);
}

TEST_F(MainCameraControllerTest, AGivenNodeIsFollowedWithoutUsingAPart) {
  engine::Node* part = Part(1.0f);
  engine::Node* elsewhere = Part(7.0f);
  controller->targets = {{part, 15.0f}};
  controller->GoToNextLevelPart(elsewhere);
  EXPECT_EQ(virtualCamera->follow.Get(), elsewhere);
  // The index stays 0, so the listed part is still the next one to visit.
  EXPECT_EQ(controller->targetIndex, 0);
  EXPECT_FLOAT_EQ(framing->cameraDistance, 10.0f);
}

TEST_F(MainCameraControllerTest, InitForgetsTheLevelsTargets) {
  controller->SetCamera({Part(0.0f), 8.0f});
  controller->targets = {{Part(2.0f), 4.0f}};
  controller->targetIndex = 1;
  controller->Init();
  EXPECT_EQ(virtualCamera->follow.Get(), nullptr);
  EXPECT_TRUE(controller->targets.empty());
  EXPECT_EQ(controller->targetIndex, 0);
}

TEST(MainCameraControllerSetup, AMissingVirtualCameraIsNamedAndNothingBreaks) {
  testsupport::StandardTestEngine engine;
  // The capture has to exist before AddRoot, since the message is written while the node joins the
  // scene.
  engine::LogCapture log(engine.log);
  auto node = engine::Node::CreateDetached("Camera");
  MainCameraController* controller = node->AddComponent<MainCameraController>();
  engine.GetScene().AddRoot(std::move(node));
  EXPECT_TRUE(log.ContainsFragment("no virtualCamera is set"));
  controller->Init();
  controller->SetCamera({nullptr, 3.0f});
  controller->GoToNextLevelPart();
}

}  // namespace
}  // namespace game
