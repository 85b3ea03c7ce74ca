/*
 * Drives the camera switcher directly, with a main and an assistant camera in its list, and reads
 * the results from the virtual cameras, the brain and the log. Blends work through priorities and
 * the brain's default blend, while lens, offset and clip-plane changes are tweens on the chosen
 * camera. Both need frames to run before their ends and callbacks can be seen. Requests for a role
 * missing from the list must log an error and leave the cameras as they were.
 */
#include "game/camera/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/camera/CameraSceneFixture.h"
#include "game/camera/PlayerController.h"

namespace game {
namespace {

class CameraManagerTest : public camera_test::CameraSceneFixture {
 protected:
  CameraManagerTest() {
    mainVirtual = AddVirtualCamera("Main VCam");
    assistant = AddVirtualCamera("Assistant VCam");
    // The fixture's base has already made the main camera and its brain, so the switcher can find
    // both when it wakes.
    manager = engine.GetScene().CreateRoot("Cameras")->AddComponent<CameraManager>();
    manager->AddCamera(CameraType::MainCamera, mainVirtual);
    manager->AddCamera(CameraType::AssistantCamera, assistant);
  }

  engine::VirtualCamera* mainVirtual = nullptr;
  engine::VirtualCamera* assistant = nullptr;
  CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, WakingTakesTheMainCameraAndItsBrain) {
  EXPECT_EQ(manager->mainCamera.Get(), camera);
  EXPECT_EQ(manager->cinemaBrain.Get(), brain);
}

TEST_F(CameraManagerTest, ABlendRanksTheChosenCameraFirstAndCompletesAfterItsTime) {
  int completions = 0;
  int starts = 0;
  // The first callback runs within the call itself, the second only when the blend time has
  // passed.
  manager->CutCinemaCamera(
      CameraType::AssistantCamera, 0.6f, engine::BlendStyle::Linear, [&] { ++starts; },
      [&] { ++completions; });
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(assistant->priority, 2);
  EXPECT_EQ(mainVirtual->priority, 1);
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.6f);
  EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::Linear);
  EXPECT_EQ(manager->CurrentCamera(), nullptr);  // the blend does not select
  // After 0.5 s the 0.6 s blend is still running; the next 0.12 s brings the total to 0.62 s and
  // completes it once.
  Run(0.5f);
  EXPECT_EQ(completions, 0);
  Run(0.12f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), assistant);
}

TEST_F(CameraManagerTest, ACameraOutsideTheListDoesNotOutrankTheChosenOne) {
  engine::VirtualCamera* levelCamera = AddVirtualCamera("Level VCam");  // default priority
  Run(0.02f);
  // The switcher knows nothing of the level camera and cannot lower it, so the chosen camera has
  // to rise above the default priority to win.
  manager->CutCinemaCamera(CameraType::MainCamera, 0.0f, engine::BlendStyle::Cut);
  Run(0.04f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), mainVirtual);
  EXPECT_LT(levelCamera->priority, 1);
}

TEST_F(CameraManagerTest, AddingARoleThatIsListedChangesNothing) {
  engine::VirtualCamera* other = AddVirtualCamera("Other");
  manager->AddCamera(CameraType::MainCamera, other);
  // A second entry for the same role would leave two here; the first camera registered keeps the
  // role.
  ASSERT_EQ(manager->cameraMess.size(), 2u);
  EXPECT_EQ(manager->GetCamera(CameraType::MainCamera)->Camera.Get(), mainVirtual);
}

TEST_F(CameraManagerTest, RemovingARoleDropsOnlyItsFirstEntry) {
  manager->RemoveCamera(CameraType::AssistantCamera);
  EXPECT_FALSE(manager->DicIsHasCamera(CameraType::AssistantCamera));
  EXPECT_EQ(manager->GetCamera(CameraType::AssistantCamera), nullptr);
  EXPECT_TRUE(manager->DicIsHasCamera(CameraType::MainCamera));
}

TEST_F(CameraManagerTest, SetFollowTargetSelectsAndRetargetsTheCamera) {
  engine::Node* item = engine.GetScene().CreateRoot("Item");
  manager->SetFollowTarget(CameraType::AssistantCamera, item);
  EXPECT_EQ(assistant->follow.Get(), item);
  // Following also makes the camera the current one and takes over its position stage, which a
  // blend alone does not do.
  EXPECT_EQ(manager->CurrentCamera(), assistant);
  EXPECT_EQ(manager->framingFollower.Get(), assistant->Framing());
}

// Every operation on a role that is not listed writes the error and changes nothing.
TEST_F(CameraManagerTest, AnUnlistedRoleIsReportedAndChangesNothing) {
  // Selects the main camera first, so that CurrentCamera has a known value that a failing call
  // could wrongly change.
  manager->SetFollowTarget(CameraType::MainCamera, nullptr);
  manager->RemoveCamera(CameraType::AssistantCamera);
  // There is one entry for each kind of operation. The CutCinemaCamera overloads differ only in
  // their arguments, so each needs its own role check.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"SetFollowTarget", [&] { manager->SetFollowTarget(CameraType::AssistantCamera, mainNode); }},
      {"blend", [&] { manager->CutCinemaCamera(CameraType::AssistantCamera, 0.3f); }},
      {"view", [&] { manager->CutCinemaCamera(CameraType::AssistantCamera, 30.0f, 0.3f); }},
      {"offset",
       [&] { manager->CutCinemaCamera(CameraType::AssistantCamera, engine::Vec3(1), 0.3f); }},
      {"both",
       [&] {
         manager->CutCinemaCamera(CameraType::AssistantCamera, engine::Vec3(1), 30.0f, 0.3f);
       }},
      {"clip plane", [&] { manager->CutCameraClipPlane(CameraType::AssistantCamera, 2.0f, 0.3f); }},
  };
  for (const auto& [name, call] : cases) {
    SCOPED_TRACE(name);
    // A new capture for each case, so the error has to come from this call and not from an earlier
    // one.
    engine::LogCapture log;
    call();
    EXPECT_TRUE(log.Contains("字典中不存在该Key值", engine::LogLevel::Error));
    EXPECT_EQ(manager->CurrentCamera(), mainVirtual);
    // Still the default: a failed blend must not have ranked the listed cameras before it missed
    // the role.
    EXPECT_EQ(mainVirtual->priority, 0);
  }
}

TEST_F(CameraManagerTest, LensAndOffsetTweensReachTheirEndsAndCallBack) {
  int done = 0;
  manager->CutCinemaCamera(CameraType::AssistantCamera, 30.0f, 0.4f, [&] { ++done; });
  Run(0.2f);
  // Halfway from 60 to 30 degrees is 45. One frame of 0.02 s moves the view by 30 * 0.02 / 0.4 =
  // 1.5 degrees, so the tolerance allows for being one frame off.
  EXPECT_NEAR(assistant->lens.fieldOfView, 45.0f, 1.6f);  // linear
  // The total is now 0.44 s, past the 0.4 s tween, so the end value must be exact.
  Run(0.24f);
  EXPECT_FLOAT_EQ(assistant->lens.fieldOfView, 30.0f);
  EXPECT_EQ(done, 1);

  manager->CutCinemaCamera(CameraType::MainCamera, engine::Vec3(0, 0, 4), 0.2f, [&] { ++done; });
  Run(0.26f);
  EXPECT_FLOAT_EQ(mainVirtual->Framing()->trackedObjectOffset.z, 4.0f);
  EXPECT_EQ(done, 2);

  manager->CutCameraClipPlane(CameraType::MainCamera, 2.0f, 0.2f);
  Run(0.26f);
  EXPECT_FLOAT_EQ(mainVirtual->lens.nearClipPlane, 2.0f);
}

TEST_F(CameraManagerTest, TheCombinedFormCallsBackOncePerTween) {
  int done = 0;
  manager->CutCinemaCamera(CameraType::AssistantCamera, engine::Vec3(1, 2, 3), 40.0f, 0.2f,
                           [&] { ++done; });
  Run(0.3f);
  // The offset and the view are separate tweens that share the callback, so code passing one here
  // must expect it to run twice.
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(assistant->lens.fieldOfView, 40.0f);
  EXPECT_FLOAT_EQ(assistant->Framing()->trackedObjectOffset.y, 2.0f);
}

TEST_F(CameraManagerTest, CutCameraSwapsTheDrawingDepths) {
  auto* other = engine.GetScene().CreateRoot("Other Camera")->AddComponent<engine::Camera>();
  manager->CutCamera(*other, false);
  // The flag tells whether the main camera is drawn on top: the favoured camera gets depth 0 and
  // the other -1, and the second call swaps them.
  EXPECT_FLOAT_EQ(camera->depth, -1.0f);
  EXPECT_FLOAT_EQ(other->depth, 0.0f);
  manager->CutCamera(*other, true);
  EXPECT_FLOAT_EQ(camera->depth, 0.0f);
  EXPECT_FLOAT_EQ(other->depth, -1.0f);
}

TEST_F(CameraManagerTest, HaulBackCutsToThePlayerAndRestoresTheDampingsLater) {
  // Main was added first, so it is entry 0. The reference points into the list and holds only
  // while no camera is added or removed.
  CameraMessage& main = manager->cameraMess[0];
  main.blendDefinitionstyle = engine::BlendStyle::EaseOut;
  main.XDamping = 0.5f;
  main.YDamping = 0.6f;
  main.ZDamping = 0.7f;
  engine::Node* player = engine.GetScene().CreateRoot("Player");
  // The player is found by this component; nothing hands its node to the switcher.
  player->AddComponent<PlayerController>();

  manager->HaulBackVirtualCameraByDampingZero();
  engine::FramingFollower* stage = mainVirtual->Framing();
  // With a cut and no damping the camera jumps to the player at once, where the usual values would
  // let it glide there.
  EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::Cut);
  EXPECT_FLOAT_EQ(stage->xDamping, 0.0f);
  EXPECT_FLOAT_EQ(stage->zDamping, 0.0f);
  EXPECT_EQ(mainVirtual->follow.Get(), player);
  // The usual values come back a moment later, so frames must run first. They are the ones written
  // to the list entry above, with three different dampings so that a mixed-up axis shows.
  Run(0.14f);
  EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::EaseOut);
  EXPECT_FLOAT_EQ(stage->xDamping, 0.5f);
  EXPECT_FLOAT_EQ(stage->yDamping, 0.6f);
  EXPECT_FLOAT_EQ(stage->zDamping, 0.7f);
}

TEST_F(CameraManagerTest, HaulBackWithoutAMainCameraIsReportedAndChangesNothing) {
  manager->RemoveCamera(CameraType::MainCamera);
  // A style other than the cut that a haul-back sets, so a change made before the role check would
  // show.
  brain->defaultBlend.style = engine::BlendStyle::EaseInOut;
  engine::LogCapture log;
  manager->HaulBackVirtualCameraByDampingZero();
  EXPECT_TRUE(log.Contains("字典中不存在该Key值", engine::LogLevel::Error));
  EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::EaseInOut);
  // Waits as long as the successful case does, to show that no delayed restore was left behind
  // either.
  Run(0.14f);
  EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::EaseInOut);
}

}  // namespace
}  // namespace game
