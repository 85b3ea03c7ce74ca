/*
 * Steps an engine frame by frame and checks which virtual camera the brain picks and what it then
 * writes to the main camera. Tests change priorities, enabled states or lenses between frames, and
 * the next Frame call brings the change to the main camera's node and lens. Blend tests count
 * frames by hand, because the frame in which the live camera changes still shows the old view. The
 * last test needs no engine and checks the blend curves as plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RigFixture.h"
#include "engine/camera/BlendDefinition.h"

namespace {

using camera_test::kFrame60;
using camera_test::RigFixture;
using engine::BlendDefinition;
using engine::BlendStyle;
using engine::Vec2;
using engine::Vec3;
using engine::VirtualCamera;

class CameraBrainTest : public RigFixture {};

struct PriorityCase {
  std::vector<int> priorities;  // in activation order
  // Index into priorities of the camera that must win.
  int live;
};

TEST_F(CameraBrainTest, HighestPriorityIsLiveAndTiesGoToTheLatestActivated) {
  // In {5, 7, 7, 6} the two 7s tie and the later one, index 2, wins. A lone camera goes live even
  // at priority -1.
  const std::vector<PriorityCase> cases = {
      {{10, 20}, 1}, {{30, 10}, 0}, {{10, 10}, 1}, {{5, 7, 7, 6}, 2}, {{-1}, 0}};
  for (const PriorityCase& c : cases) {
    // Each case starts in a new scene, so the main camera node, its camera and its brain are made
    // again and the fixture's pointers moved to them; the ones from the constructor belong to the
    // earlier scene.
    engine.NewScene("Case");
    mainNode = engine.GetScene().CreateRoot("Main Camera");
    mainNode->SetTag("MainCamera");
    camera = mainNode->AddComponent<engine::Camera>();
    brain = mainNode->AddComponent<engine::CameraBrain>();
    std::vector<VirtualCamera*> cams;
    for (std::size_t i = 0; i < c.priorities.size(); ++i)
      cams.push_back(AddVirtualCamera("V" + std::to_string(i), c.priorities[i],
                                      Vec3(static_cast<float>(i), 10, 0)));
    engine.Frame(kFrame60);
    EXPECT_EQ(brain->ActiveVirtualCamera(), cams[static_cast<std::size_t>(c.live)])
        << "case with " << c.priorities.size() << " cameras, live " << c.live;
  }
}

TEST_F(CameraBrainTest, ReactivatingACameraWinsTheTieAndSwitchingOffFallsBack) {
  VirtualCamera* a = AddVirtualCamera("A", 10, Vec3(-5, 10, 0));
  VirtualCamera* b = AddVirtualCamera("B", 10, Vec3(5, 10, 0));
  engine.Frame(kFrame60);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  // Off and on again without a frame between counts as a new activation, which puts A after B in
  // the tie at priority 10.
  a->SetEnabled(false);
  a->SetEnabled(true);
  engine.Frame(kFrame60);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  // Switching off the node, not just the component, also takes A out of the choice.
  a->GetNode().SetActive(false);
  engine.Frame(kFrame60);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraBrainTest, FirstCameraAndCutSwitchAtOnce) {
  // The 2 s duration must have no effect, since the Cut style alone makes the switch immediate.
  brain->defaultBlend = BlendDefinition{BlendStyle::Cut, 2.0f, {}};
  AddVirtualCamera("A", 10, Vec3(-5, 10, 0));
  engine.Frame(kFrame60);
  EXPECT_EQ(CameraPosition(), Vec3(-5, 10, 0));
  VirtualCamera* b = AddVirtualCamera("B", 5, Vec3(5, 10, 0));
  b->priority = 20;
  engine.Frame(kFrame60);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(CameraPosition(), Vec3(5, 10, 0));
}

TEST_F(CameraBrainTest, TimedBlendPassesHalfWayAndEndsExactlyOnTheNewCamera) {
  brain->defaultBlend = BlendDefinition{BlendStyle::Linear, 0.5f, {}};
  VirtualCamera* a = AddVirtualCamera("A", 10, Vec3(0, 10, 0));
  a->lens.orthographicSize = 4.0f;
  a->lens.fieldOfView = 40.0f;
  VirtualCamera* b = AddVirtualCamera("B", 5, Vec3(10, 20, 0));
  b->GetNode().SetEulerAngles(Vec3(90, 90, 0));
  b->lens.orthographicSize = 8.0f;
  b->lens.fieldOfView = 60.0f;
  engine.Frame(0.05);

  b->priority = 20;
  // The blend starts in this frame at weight 0: B is already the active camera while the picture
  // is still A's.
  engine.Frame(0.05);  // the frame of the change still shows A
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-5f);

  // Five frames of 0.05 s are 0.25 s of the 0.5 s blend, so the linear weight is 0.5: x goes from
  // 0 to 5, y from 10 to 15, the size from 4 to 6 and the field of view from 40 to 50.
  for (int i = 0; i < 5; ++i) engine.Frame(0.05);
  EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(CameraPosition().y, 15.0f, 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 6.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
  // Screen up turns from world +Z to world +X; half-way it points between them.
  const Vec3 up = mainNode->Up();
  EXPECT_NEAR(up.x, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(up.z, std::sqrt(0.5f), 1e-3f);

  // Five more frames complete the 0.5 s. From here the values are compared exactly, because a
  // finished blend must leave no rounding remainder of A.
  for (int i = 0; i < 5; ++i) engine.Frame(0.05);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(CameraPosition(), b->GetNode().Position());
  EXPECT_EQ(camera->orthographicSize, 8.0f);
  EXPECT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraBrainTest, LensChangesReachTheMainCamera) {
  VirtualCamera* vcam = AddVirtualCamera("V", 10);
  engine.Frame(kFrame60);
  vcam->lens.orthographicSize = 12.0f;
  vcam->lens.fieldOfView = 35.0f;
  vcam->lens.nearClipPlane = -3.0f;
  engine.Frame(kFrame60);
  EXPECT_EQ(camera->orthographicSize, 12.0f);
  EXPECT_EQ(camera->fieldOfView, 35.0f);
  EXPECT_EQ(camera->nearClipPlane, -3.0f);
}

TEST_F(CameraBrainTest, WithoutVirtualCamerasTheCameraIsFreeAndReturnsByBlend) {
  brain->defaultBlend = BlendDefinition{BlendStyle::Linear, 1.0f, {}};
  VirtualCamera* vcam = AddVirtualCamera("V", 10, Vec3(0, 10, 0));
  engine.Frame(kFrame60);
  vcam->SetEnabled(false);
  // With no virtual camera enabled the brain must leave the node where it is put by hand.
  mainNode->SetPosition(Vec3(4, 10, 0));
  engine.Frame(kFrame60);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(CameraPosition(), Vec3(4, 10, 0));

  vcam->SetEnabled(true);
  // The way back starts from the hand-set x of 4 at weight 0. The next two frames add 0.5 s of the
  // 1 s blend, half-way to the virtual camera's x of 0, which gives 2.
  engine.Frame(0.25);
  EXPECT_NEAR(CameraPosition().x, 4.0f, 1e-4f);
  engine.Frame(0.25);
  engine.Frame(0.25);
  EXPECT_NEAR(CameraPosition().x, 2.0f, 1e-4f);
}

TEST_F(CameraBrainTest, BrainWithoutCameraSaysSoOnce) {
  engine.log.ClearSinks();
  engine::LogCapture log(engine.log);
  engine::Node* node = engine.GetScene().CreateRoot("Lonely");
  node->AddComponent<engine::CameraBrain>();
  AddVirtualCamera("V", 10);
  engine.Frame(kFrame60);
  engine.Frame(kFrame60);
  // Two frames ran but one line is allowed, so the error must not repeat each frame. ASSERT ends
  // the test here if the count is wrong, before Lines()[0] is read.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log.ContainsFragment("'Lonely' has no Camera"));
}

struct WeightCase {
  BlendStyle style;
  float t;
  float weight;
};

TEST(BlendDefinitionTest, StylesFollowTheirCurvesFromZeroToOne) {
  // The weights fit simple curves: EaseInOut is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 =
  // 0.15625; EaseIn is 1 - (1 - t)², EaseOut t², HardIn t³ and HardOut 1 - (1 - t)³. Custom runs
  // straight between its keys, so 0.25 lies half-way to (0.5, 0.8) and gives 0.4. A time of 1.5 is
  // held at the end weight of 1.
  const std::vector<WeightCase> cases = {
      {BlendStyle::Linear, 0.25f, 0.25f},  {BlendStyle::EaseInOut, 0.25f, 0.15625f},
      {BlendStyle::EaseInOut, 0.5f, 0.5f}, {BlendStyle::EaseIn, 0.5f, 0.75f},
      {BlendStyle::EaseOut, 0.5f, 0.25f},  {BlendStyle::HardIn, 0.5f, 0.125f},
      {BlendStyle::HardOut, 0.5f, 0.875f}, {BlendStyle::Custom, 0.25f, 0.4f},
      {BlendStyle::Custom, 0.75f, 0.9f},   {BlendStyle::Linear, 1.5f, 1.0f},
  };
  for (const WeightCase& c : cases) {
    BlendDefinition blend{c.style, 1.0f, {Vec2(0, 0), Vec2(0.5f, 0.8f), Vec2(1, 1)}};
    EXPECT_NEAR(blend.Weight(c.t), c.weight, 1e-6f) << static_cast<int>(c.style) << " at " << c.t;
    if (c.style != BlendStyle::Cut) {
      // Both ends are compared exactly, so that a blend starts on the old view and finishes on the
      // new one without a jump.
      EXPECT_EQ(blend.Weight(0.0f), 0.0f);
      EXPECT_EQ(blend.Weight(1.0f), 1.0f);
    }
  }
  // Either a zero time or the Cut style is enough for a cut. The extra parentheses keep the
  // preprocessor from splitting the braced list at its commas.
  EXPECT_TRUE((BlendDefinition{BlendStyle::Linear, 0.0f, {}}.IsCut()));
  EXPECT_TRUE((BlendDefinition{BlendStyle::Cut, 1.0f, {}}.IsCut()));
}

}  // namespace
