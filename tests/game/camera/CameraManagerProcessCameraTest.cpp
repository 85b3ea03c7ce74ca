// The area unlocks glancing through the scene's camera switcher: a revealed
// zone is shown by the assistant camera and the view handed back to the main
// camera a second later, with the switcher found through the registry.

#include "game/camera/CameraManagerProcessCamera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraSceneFixture.h"
#include "game/core/FuncManager.h"
#include "game/demo/ProcessItem.h"
#include "game/demo/ProcessManager.h"

namespace game {
namespace {

// Sets up two virtual cameras at once, but leaves the managers to Build, so that a test can choose
// whether a switcher exists before the first frame runs.
class CameraManagerProcessCameraTest : public camera_test::CameraSceneFixture {
 protected:
  CameraManagerProcessCameraTest() {
    mainVirtual = AddVirtualCamera("Main VCam");
    assistant = AddVirtualCamera("Assistant VCam");
  }

  /// The registry with the switcher (when asked) and the unlocks, and one stage-1 zone.
  void Build(bool withSwitcher) {
    // The managers are put together off the scene and enter it in one step with their cameras
    // already assigned. The root is moved into the scene, so later access goes through the
    // switcher and process pointers.
    auto managers = engine::Node::CreateDetached("Managers");
    managers->AddComponent<FuncManager>();
    if (withSwitcher) {
      switcher = managers->CreateChild("Cameras")->AddComponent<CameraManager>();
      switcher->AddCamera(CameraType::MainCamera, mainVirtual);
      switcher->AddCamera(CameraType::AssistantCamera, assistant);
    }
    process = managers->CreateChild("Process")->AddComponent<ProcessManager>();
    engine.GetScene().AddRoot(std::move(managers));
    zone = engine.GetScene().CreateRoot("Zone1");
    zone->SetPosition({3.0f, 0.0f, 2.0f});
    zone->AddComponent<ProcessItem>()->processID = ProcessEnum::PickMoney;
  }

  // As a member it captures from construction on, so lines logged during Build are seen too.
  engine::LogCapture log{engine.log};
  engine::VirtualCamera* mainVirtual = nullptr;
  engine::VirtualCamera* assistant = nullptr;
  CameraManager* switcher = nullptr;
  ProcessManager* process = nullptr;
  engine::Node* zone = nullptr;
};

// Follows one glance by the clock: it starts in the first frame, still holds at 0.92 s and is over
// by 1.12 s. Priority 2 marks the camera being shown and 1 the other.
TEST_F(CameraManagerProcessCameraTest, ARevealedZoneIsShownByTheAssistantAndHandedBack) {
  Build(true);
  Run(0.02f);  // first frame: stage 1 is revealed
  // No line of this test sets it: the process manager made its own link to the switcher.
  ASSERT_NE(process->cameraSwitch, nullptr);
  EXPECT_EQ(assistant->follow.Get(), zone);
  EXPECT_EQ(assistant->priority, 2);
  EXPECT_EQ(mainVirtual->priority, 1);
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.6f);
  EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::Linear);
  Run(0.9f);
  EXPECT_EQ(assistant->priority, 2) << "the glance lasts a second";
  Run(0.2f);
  EXPECT_EQ(mainVirtual->priority, 2);
  EXPECT_EQ(assistant->priority, 1);
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.3f);
  EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::Linear);
  // Longer than the 0.3 s blend back, so the main camera is fully active again.
  Run(0.5f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), mainVirtual);
  EXPECT_FALSE(log.ContainsFragment("字典中不存在该Key值"));
}

/// Records the calls of a camera plugged in by code.
class CountingCamera : public ProcessCamera {
 public:
  int calls = 0;
  void SetFollowTarget(int, engine::Node&) override { ++calls; }
  void CutCinemaCamera(int, float, engine::BlendStyle) override { ++calls; }
};

TEST_F(CameraManagerProcessCameraTest, ACameraPluggedInByCodeIsKept) {
  Build(true);
  auto plugged = std::make_shared<CountingCamera>();
  // Plugged in before the first frame, ahead of the point where a link to the scene's switcher
  // would be made.
  process->cameraSwitch = plugged;
  Run(1.2f);
  EXPECT_EQ(process->cameraSwitch, plugged);
  // One follow target and two cuts, out and back; the 1.2 s run covers the whole glance.
  EXPECT_EQ(plugged->calls, 3);
  EXPECT_EQ(assistant->follow.Get(), nullptr);
}

TEST_F(CameraManagerProcessCameraTest, WithoutASwitcherThereIsNoGlanceAndNoErrorLine) {
  Build(false);
  Run(1.2f);
  EXPECT_EQ(process->cameraSwitch, nullptr);
  // The stage is still reached, so unlocking does not depend on a camera.
  EXPECT_EQ(process->ProcessID, ProcessEnum::PickMoney);
  EXPECT_FALSE(log.ContainsFragment("CameraManager"));
}

TEST_F(CameraManagerProcessCameraTest, ASwitcherGoneBeforeTheHandBackIsPassedOver) {
  Build(true);
  Run(0.02f);
  // The glance has begun and its hand-back is due after about a second, inside the run below. The
  // switcher pointer must not be used from here on.
  engine.Destroy(&switcher->GetNode());
  Run(1.2f);
  EXPECT_EQ(assistant->priority, 2) << "nothing handed the view back, and nothing broke";
}

TEST_F(CameraManagerProcessCameraTest, ACameraNumberWithoutARoleIsRefusedWithALine) {
  Build(true);
  // The adapter is called directly and no frame is run, since a revealed zone would set the
  // assistant's follow target and spoil the last check.
  CameraManagerProcessCamera adapter(*switcher);
  adapter.CutCinemaCamera(5, 0.5f, engine::BlendStyle::Cut);
  adapter.SetFollowTarget(-1, *zone);
  EXPECT_TRUE(log.ContainsFragment("camera number 5 names no camera role"));
  EXPECT_TRUE(log.ContainsFragment("camera number -1 names no camera role"));
  EXPECT_EQ(assistant->follow.Get(), nullptr);
}

}  // namespace
}  // namespace game
