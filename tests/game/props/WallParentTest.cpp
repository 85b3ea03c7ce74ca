/*
 * Checks how a set of walls becomes a camera target, and that a coin box starts its lid before its
 * coins. The wall tests share a fixture with a camera and a level; they call Init and then read
 * the target node and the camera controller's queue. The box test has its own engine and steps
 * time by hand to see the order.
 */
#include "game/demo/WallParent.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/MainCameraController.h"
#include "game/props/CollisonBaseModel.h"
#include "game/demo/FinalPart.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

class WallParentTest : public ::testing::Test {
 protected:
  // Init queues its target on MainCameraController::Instance(), so a controller with its virtual
  // camera has to exist before a test calls it.
  WallParentTest() {
    engine::Node* cameraNode = engine.GetScene().CreateRoot("Camera");
    auto* vcam = cameraNode->AddComponent<engine::VirtualCamera>();
    auto* controller = cameraNode->AddComponent<MainCameraController>();
    controller->virtualCamera = vcam;
    level = engine.GetScene().CreateRoot("Level");
    wallSet = level->CreateChild("Walls")->AddComponent<WallParent>();
  }
  void Wall(const engine::Vec3& position, bool active = true) {
    engine::Node* node = wallSet->GetNode().CreateChild("Wall");
    node->SetPosition(position);
    node->AddComponent<CollisonBaseModel>();
    node->SetActive(active);
  }

  testsupport::StandardTestEngine engine;
  engine::Node* level = nullptr;
  WallParent* wallSet = nullptr;
};

TEST_F(WallParentTest, WallsFrameTheCameraFromTheirMiddle) {
  Wall({-4.0f, 0.0f, 1.0f});
  Wall({4.0f, 0.0f, 5.0f});
  Wall({0.0f, 0.0f, 3.0f});
  Wall({40.0f, 0.0f, 40.0f}, false);  // inactive walls do not count
  wallSet->wallOffsetZ = 0.5f;
  wallSet->Init();
  EXPECT_FLOAT_EQ(wallSet->ViewSize(), 30.0f);  // (8 + 4) x 2.5
  engine::Node* target = wallSet->carmeraTarget.Get();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Name(), "CameraTarget");
  EXPECT_EQ(target->Parent(), level);
  // The active walls have their middle at x (-4 + 4) / 2 = 0 and z (1 + 5) / 2 = 3, and the
  // target's z comes to 2.5. Counting the inactive wall at 40 would shift both.
  EXPECT_EQ(target->Position(), engine::Vec3(0.0f, 0.0f, 0.5f - 1.0f + 3.0f));
  const auto& targets = MainCameraController::Instance()->targets;
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].target.Get(), target);
  EXPECT_FLOAT_EQ(targets[0].fieldOfView, 30.0f);
}

TEST_F(WallParentTest, ASetWithoutWallsQueuesNothing) {
  wallSet->Init();
  EXPECT_EQ(wallSet->carmeraTarget.Get(), nullptr);
  EXPECT_TRUE(MainCameraController::Instance()->targets.empty());
}

TEST(FinalPartTest, OpeningPlaysTheLidAndLaterTheCoins) {
  testsupport::StandardTestEngine engine;
  engine::Node* box = engine.GetScene().CreateRoot("Final");
  auto* lid = box->AddComponent<engine::Animation>();
  // Automatic play is off, so a playing lid can only come from OpenCoinBox.
  lid->playAutomatically = false;
  lid->clip = std::make_shared<engine::AnimationClip>("Open", 1.0f, false);
  auto* coins = box->CreateChild("Coins")->AddComponent<engine::ParticleSystem>();
  coins->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  auto* final = box->AddComponent<FinalPart>();
  final->openAnimation = lid;
  final->coinPS = {coins};
  final->OpenCoinBox();
  EXPECT_TRUE(lid->IsPlaying());
  // The coins wait for a delay: still quiet after 0.1 s, playing by 0.2 s.
  engine.Frame(0.1f);
  EXPECT_FALSE(coins->IsPlaying());
  engine.Frame(0.1f);
  EXPECT_TRUE(coins->IsPlaying());
}

}  // namespace
}  // namespace game
