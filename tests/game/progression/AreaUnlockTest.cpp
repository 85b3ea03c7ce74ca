// Area unlocks: stages advancing as their zones are entered, what is shown
// and stored, the camera glance and the arrow, lock objects that appear with
// a shake, and restarts that bring everything back without one.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/storage/TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/PrefsStore.h"
#include "engine/tween/TweenEngine.h"
#include "game/common/DataStorage.h"
#include "game/core/FuncManager.h"
#include "game/demo/LockItem.h"
#include "game/demo/ProcessItem.h"
#include "game/demo/ProcessManager.h"
#include "game/demo/SonUnlockManager.h"
#include "game/demo/UnlockManager.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

/// Records what the unlocks ask of the camera.
class RecordingCamera : public ProcessCamera {
 public:
  // One entry per camera call, in the order made, so a test can compare the whole sequence as
  // text.
  std::vector<std::string> calls;
  void SetFollowTarget(int cameraType, engine::Node& followTarget) override {
    calls.push_back("follow " + std::to_string(cameraType) + " " + followTarget.Name());
  }
  // The time is cut to its first three characters: 0.6 prints as "0.600000" and is kept as "0.6",
  // so times that differ only after the first decimal compare equal. The blend style is kept as
  // its enum number.
  void CutCinemaCamera(int cameraType, float cutTime, engine::BlendStyle cutEase) override {
    calls.push_back("cut " + std::to_string(cameraType) + " " +
                    std::to_string(cutTime).substr(0, 3) + " " +
                    std::to_string(static_cast<int>(cutEase)));
  }
};

// The name matters beyond display: progress is stored under a key that contains it, as
// "ProcessZone1" for Zone1, so two zones with one name would share an entry.
struct ZoneSetup {
  const char* name;
  ProcessEnum stage;
  bool cameraFollow;
};

// A small level with the managers, one zone per ZoneSetup and two lock objects. Destroying one
// scene and building another on the same prefs file stands for a restart of the game.
class AreaScene {
 public:
  testsupport::StandardTestEngine engine;
  // Must be declared after the engine whose log it captures: members are built in this order and
  // destroyed in reverse.
  engine::LogCapture log{engine.log};
  // Shared with the process manager, so the recorded calls stay readable after a test takes the
  // switcher away from the manager.
  std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
  ProcessManager* process = nullptr;
  engine::Node* arrow = nullptr;
  // In the order of the constructor's defs; tests and Shown() use the index into that list. The
  // nodes own the components.
  std::vector<ProcessItem*> zones;
  LockItem* kitchen = nullptr;
  LockItem* chair = nullptr;

  // An empty path leaves the engine's own preferences in place. The default zones cover three
  // stages, stored as 1, 2 and 3, with stage 2 split over Zone2a and Zone2b.
  explicit AreaScene(const std::filesystem::path& prefs = {},
                     std::vector<ZoneSetup> defs = {{"Zone1", ProcessEnum::PickMoney, true},
                                                    {"Zone2a", ProcessEnum::UnLockKitchen, true},
                                                    {"Zone2b", ProcessEnum::UnLockKitchen, false},
                                                    {"Zone3", ProcessEnum::UnLockCashier, true}}) {
    // Has to come before the managers enter the scene, so that progress kept in the file is there
    // when they first look for it.
    if (!prefs.empty()) engine.AddService<engine::PrefsStore>(engine::PrefsStore::OpenFile(prefs));
    arrow = engine.GetScene().CreateRoot("Arrow");
    arrow->SetPosition({0.0f, 4.0f, 0.0f});

    // Built detached and added to the scene only once wired: the creation hooks run on entry and
    // should find arrowMark, cameraSwitch and the stage of the chair already set.
    auto managers = engine::Node::CreateDetached("Managers");
    managers->AddComponent<FuncManager>();
    process = managers->CreateChild("Process")->AddComponent<ProcessManager>();
    process->arrowMark = arrow;
    process->cameraSwitch = camera;
    managers->CreateChild("Unlock")->AddComponent<UnlockManager>();
    engine::Node* sons = managers->CreateChild("SonUnlock");
    sons->AddComponent<SonUnlockManager>();
    chair = sons->CreateChild("Chair")->AddComponent<LockItem>();
    chair->processID = ProcessEnum::UnLockKitchen;
    engine.GetScene().AddRoot(std::move(managers));

    auto world = engine::Node::CreateDetached("World");
    // Zones stand at x 1, 3, 5, 7 with z the negative of x, so the position of the arrow tells
    // which zone it marks.
    float x = 1.0f;
    for (const ZoneSetup& def : defs) {
      engine::Node* node = world->CreateChild(def.name);
      node->SetPosition({x, 0.5f, -x});
      x += 2.0f;
      ProcessItem* zone = node->AddComponent<ProcessItem>();
      zone->processID = def.stage;
      zone->cameraFollow = def.cameraFollow;
      zone->triggerEnable = true;
      zones.push_back(zone);
    }
    kitchen = world->CreateChild("Kitchen")->AddComponent<LockItem>();
    kitchen->processID = ProcessEnum::UnLockKitchen;
    engine.GetScene().AddRoot(std::move(world));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02);
  }
  bool Shown(int zone) const {
    return zones[static_cast<std::size_t>(zone)]->GetNode().ActiveSelf();
  }
  // The default of -1 tells a stage that was never stored from a real stage number.
  static int StoredStage() { return DataStorage::GetInt("ProcessProcessID", -1); }
};

TEST(AreaUnlockTest, TheFirstStartShowsStageOneAndGlancesAtItsZone) {
  AreaScene scene;
  scene.Frames(1);
  EXPECT_EQ(AreaScene::StoredStage(), 1);
  EXPECT_EQ(scene.process->ProcessID, ProcessEnum::PickMoney);
  EXPECT_TRUE(scene.Shown(0));
  EXPECT_FALSE(scene.Shown(1));
  EXPECT_FALSE(scene.Shown(3));
  EXPECT_EQ(DataStorage::GetInt("ProcessZone1"), 1);
  EXPECT_TRUE(scene.log.Contains("nextItems:1"));

  ASSERT_TRUE(scene.arrow->ActiveSelf());
  const engine::Vec3 zone = scene.zones[0]->GetNode().Position();
  EXPECT_FLOAT_EQ(scene.arrow->Position().x, zone.x);
  // Only x and z come from the zone. The arrow keeps the height of 4 given by the scene, not the
  // 0.5 of the zone.
  EXPECT_FLOAT_EQ(scene.arrow->Position().y, 4.0f);
  EXPECT_FLOAT_EQ(scene.arrow->Position().z, zone.z);

  // Camera 1 is given its target before the cut to it, which takes 0.6 s.
  EXPECT_EQ(scene.camera->calls, (std::vector<std::string>{"follow 1 Zone1", "cut 1 0.6 6"}));
  // 52 frames of 0.02 s are 1.04 s, long enough for the glance to end and the view to return to
  // camera 0.
  scene.Frames(52);
  EXPECT_EQ(scene.camera->calls.back(), "cut 0 0.3 6");
}

TEST(AreaUnlockTest, AStageWithTwoZonesAdvancesOnlyWhenBothAreEntered) {
  AreaScene scene;
  scene.Frames(1);
  scene.zones[0]->UnLock();
  EXPECT_EQ(AreaScene::StoredStage(), 2);
  EXPECT_FALSE(scene.Shown(0));
  EXPECT_TRUE(scene.Shown(1));
  EXPECT_TRUE(scene.Shown(2));

  // Zone2a hides itself as soon as it is unlocked, but Zone2b is still open, so the stage stays 2
  // and Zone3 stays hidden.
  scene.zones[1]->UnLock();
  EXPECT_FALSE(scene.Shown(1));
  EXPECT_EQ(AreaScene::StoredStage(), 2);
  EXPECT_FALSE(scene.Shown(3));

  scene.zones[2]->UnLock();
  EXPECT_EQ(AreaScene::StoredStage(), 3);
  EXPECT_TRUE(scene.Shown(3));
}

TEST(AreaUnlockTest, AZoneUnlockedTwiceAdvancesItsStageOnce) {
  AreaScene scene(
      {}, {{"Zone1", ProcessEnum::PickMoney, true}, {"Zone2", ProcessEnum::UnLockKitchen, true}});
  scene.Frames(1);
  scene.zones[0]->UnLock();
  // The second call arrives when stage 2 has already begun. Counting it again would move the
  // stored stage past 2.
  scene.zones[0]->UnLock();
  EXPECT_EQ(AreaScene::StoredStage(), 2);
  EXPECT_TRUE(scene.Shown(1));
}

TEST(AreaUnlockTest, OnlyThePlayerSetsOffAZoneAndTakesTheArrowDown) {
  AreaScene scene;
  scene.Frames(1);
  // The trigger callback is called by hand, so where the walker stands plays no part; only its tag
  // changes between the two calls.
  engine::Node* walker = scene.engine.GetScene().CreateRoot("Walker");
  auto* other = walker->AddComponent<engine::BoxCollider>();
  scene.zones[0]->OnTriggerEnter(*other);
  EXPECT_EQ(AreaScene::StoredStage(), 1);
  EXPECT_TRUE(scene.arrow->ActiveSelf());

  walker->SetTag("Player");
  scene.zones[0]->OnTriggerEnter(*other);
  EXPECT_EQ(AreaScene::StoredStage(), 2);
  EXPECT_TRUE(scene.arrow->ActiveSelf()) << "shown again over the next zone";
  // Zone2a is at x 3 and Zone1 at x 1, so this tells a moved arrow from one that was left where it
  // was.
  EXPECT_FLOAT_EQ(scene.arrow->Position().x, scene.zones[1]->GetNode().Position().x);
}

TEST(AreaUnlockTest, ARestartAfterStageThreeRestoresItWithoutAGlance) {
  storage_test::TempDir dir;
  {
    AreaScene scene(dir / "prefs.db");
    scene.Frames(1);
    // Zone1 completes stage 1, and the two zones after it complete stage 2 together, which leaves
    // stage 3 stored.
    for (int zone : {0, 1, 2}) scene.zones[static_cast<std::size_t>(zone)]->UnLock();
    ASSERT_EQ(AreaScene::StoredStage(), 3);
  }
  // The first scene is gone by now, so everything checked below can only come from the prefs file.
  AreaScene scene(dir / "prefs.db");
  scene.Frames(1);
  EXPECT_EQ(scene.process->ProcessID, ProcessEnum::UnLockCashier);
  EXPECT_FALSE(scene.Shown(0));
  EXPECT_FALSE(scene.Shown(1));
  EXPECT_FALSE(scene.Shown(2));
  EXPECT_TRUE(scene.Shown(3));
  // The glance and the arrow accompany an advance to a new stage; a restored stage brings neither.
  EXPECT_TRUE(scene.camera->calls.empty());
  EXPECT_FALSE(scene.arrow->ActiveSelf());
}

TEST(AreaUnlockTest, ALockObjectShakesWhenUnlockedAndNotWhenRestored) {
  storage_test::TempDir dir;
  {
    AreaScene scene(dir / "prefs.db");
    scene.Frames(1);
    EXPECT_FALSE(scene.kitchen->GetNode().ActiveSelf());
    scene.zones[0]->UnLock();
    scene.zones[1]->UnLock();  // a stage-2 zone: the stage-2 objects appear
    EXPECT_TRUE(scene.kitchen->GetNode().ActiveSelf());
    // Checked with no frame in between, while the shake started by the unlock is still running.
    EXPECT_TRUE(engine::TweenEngine::Instance().IsTweening(scene.kitchen->GetNode()));
    EXPECT_EQ(DataStorage::GetInt("UnlockKitchen"), 1);
  }
  AreaScene scene(dir / "prefs.db");
  scene.Frames(1);
  EXPECT_TRUE(scene.kitchen->GetNode().ActiveSelf());
  // The kitchen is visible again through its stored 1, yet no tween runs on it.
  EXPECT_FALSE(engine::TweenEngine::Instance().IsTweening(scene.kitchen->GetNode()));
}

TEST(AreaUnlockTest, UnlockingALockObjectHidesItAndShowsWhatItHeldBack) {
  AreaScene scene;
  scene.Frames(1);
  EXPECT_FALSE(scene.chair->GetNode().ActiveSelf());
  scene.zones[0]->UnLock();
  scene.zones[1]->UnLock();
  scene.kitchen->UnLock();
  EXPECT_FALSE(scene.kitchen->GetNode().ActiveSelf());
  // With -1 as the default, 0 proves that an entry was written for the unlocked kitchen rather
  // than none being found.
  EXPECT_EQ(DataStorage::GetInt("UnlockKitchen", -1), 0);
  // The chair has the same stage as the kitchen but sits under SonUnlockManager, and shows up only
  // after the kitchen itself is unlocked. Its state has a key of its own.
  EXPECT_TRUE(scene.chair->GetNode().ActiveSelf());
  EXPECT_EQ(DataStorage::GetInt("SonUnlockChair"), 1);
}

TEST(AreaUnlockTest, RepeatedZoneNamesAreReported) {
  AreaScene scene(
      {}, {{"Same", ProcessEnum::PickMoney, true}, {"Same", ProcessEnum::UnLockKitchen, true}});
  scene.Frames(1);
  // The text has to match the manager's message exactly, full-width colon included, and be logged
  // as an error.
  EXPECT_TRUE(
      scene.log.Contains("ProcessManager子物体存在重复名字：Same", engine::LogLevel::Error));
}

TEST(AreaUnlockTest, WithoutACameraSwitcherTheStagesStillAdvance) {
  AreaScene scene;
  // Taken away before the first frame, so the opening stage already starts without a switcher. The
  // recorder lives on in the scene and shows that nothing called it.
  scene.process->cameraSwitch.reset();
  scene.Frames(1);
  EXPECT_EQ(AreaScene::StoredStage(), 1);
  EXPECT_TRUE(scene.arrow->ActiveSelf());
  EXPECT_TRUE(scene.camera->calls.empty());
}

}  // namespace
}  // namespace game
