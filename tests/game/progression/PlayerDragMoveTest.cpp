// The character's drag movement: which ground direction a drag means for
// cameras turned different ways, walking at the speed the upgrade sets, and
// presses that belong to the interface moving nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/ui/UiTestScene.h"
#include "UpgradeTestScene.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/demo/PlayerDragMove.h"
#include "game/demo/PlayerAniCon.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// Angles are in degrees and the offset is in screen pixels; expected is a unit vector on the
// ground, or zero when the drag means no movement.
struct DirectionCase {
  const char* name;
  Vec3 cameraEuler;
  Vec2 offset;
  Vec3 expected;
};

TEST(PlayerDragMoveTest, ADragMeansTheGroundDirectionTheCameraShowsThatWay) {
  // Each component of a unit vector at 45 degrees, about 0.707: the drag of (-30, -30) must come
  // out with length 1, not 42.
  const float h = std::sqrt(0.5f);
  // A camera yawed by 90 degrees looks along +x, so up becomes +x and right becomes -z. The offset
  // (8, 5) is about 9.4 pixels long, under the dead zone of 12 passed below, and gives zero.
  const DirectionCase cases[] = {
      {"top-down, right", {90, 0, 0}, {40, 0}, {1, 0, 0}},
      {"top-down, up", {90, 0, 0}, {0, 40}, {0, 0, 1}},
      {"top-down, down-left", {90, 0, 0}, {-30, -30}, {-h, 0, -h}},
      {"tilted, up walks away from the camera", {45, 0, 0}, {0, 50}, {0, 0, 1}},
      {"tilted, length does not change the pace", {45, 0, 0}, {0, 500}, {0, 0, 1}},
      {"yawed a quarter turn, up", {45, 90, 0}, {0, 50}, {1, 0, 0}},
      {"yawed a quarter turn, right", {45, 90, 0}, {50, 0}, {0, 0, -1}},
      {"level camera, up", {0, 0, 0}, {0, 50}, {0, 0, 1}},
      {"inside the dead zone", {90, 0, 0}, {8, 5}, {0, 0, 0}},
      {"no offset", {45, 0, 0}, {0, 0}, {0, 0, 0}},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 got =
        PlayerDragMove::GroundDirection(c.offset, engine::QuatFromEuler(c.cameraEuler), 12.0f);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(got.z, c.expected.z, 1e-4f);
  }
}

// The player's animator wrapper, keeping the run switches it is told.
class RecordingAniCon : public PlayerAniCon {
  COMPONENT_TYPE(RecordingAniCon)

 public:
  // One entry per SetRun call, so a repeated switch would show up as an extra element.
  std::vector<bool> runs;
  void SetRun(bool run) override { runs.push_back(run); }
};

/// An overlay canvas with a button in its lower half, and the character on the ground.
class DragScene : public uitest::UiTestScene {
 public:
  PlayerDragMove* mover = nullptr;
  engine::Node* player = nullptr;
  RecordingAniCon* aniCon = nullptr;

  explicit DragScene(bool withAniCon = false) {
    // The button covers the lower half of the canvas: a press at y 400 lands on it, one at y 1500
    // does not.
    engine::Node* button = Widget(canvasNode, "Button", {0, -480}, {1080, 960});
    button->AddComponent<engine::Button>();
    player = engine.GetScene().CreateRoot("Player");
    // Added before the mover, whose aniCon is not set here: the mover has to find the wrapper on
    // its own node.
    if (withAniCon) aniCon = player->AddComponent<RecordingAniCon>();
    mover = player->AddComponent<PlayerDragMove>();
    mover->speed = 2.0f;
    // Lets the new components start before a test sends any pointer input.
    engine.Frame(0.02);
  }
};

struct DragCase {
  const char* name;
  Vec2 press;
  Vec2 to;
  int heldFrames;
  Vec3 expected;
};

// At speed 2, 50 frames of 0.02 s cover 2 units and 25 frames cover 1. The drag of (5, 4) is only
// about 6.4 pixels long and stays in the dead zone, while the one from the button is 300 pixels
// long, so only where it was pressed can stop it.
TEST(PlayerDragMoveTest, WalksWhileTheDragIsHeldAndNotForPressesOnTheInterface) {
  // No camera in the scene: the view is taken from straight above.
  const DragCase cases[] = {
      {"drag up walks forward at its speed", {540, 1500}, {540, 1600}, 50, {0, 0, 2.0f}},
      {"drag right walks right", {540, 1500}, {700, 1500}, 25, {1.0f, 0, 0}},
      {"a drag within the dead zone stands still", {540, 1500}, {545, 1504}, 50, {0, 0, 0}},
      {"a press on the button moves nothing", {540, 400}, {540, 700}, 50, {0, 0, 0}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so the character starts from the origin with no pointer held.
    DragScene scene;
    scene.Down(c.press);
    scene.engine.input.SetPointerPosition(c.to);
    for (int i = 0; i < c.heldFrames; ++i) scene.engine.Frame(0.02);
    scene.Up(c.to);
    const Vec3 stopped = scene.player->Position();
    for (int i = 0; i < 10; ++i) scene.engine.Frame(0.02);
    const Vec3 at = scene.player->Position();
    EXPECT_EQ(at, stopped) << "the character walked on after the release";
    // One frame of walking is 0.04 units, so the tolerance allows the walk to start or stop a
    // frame early or late.
    EXPECT_NEAR(at.x, c.expected.x, 0.05f);
    EXPECT_NEAR(at.y, 0.0f, 1e-5f);
    EXPECT_NEAR(at.z, c.expected.z, 0.05f);
  }
}

TEST(PlayerDragMoveTest, TheAnimatorWrapperIsToldToRunWhileTheCharacterWalks) {
  DragScene scene(true);
  RecordingAniCon* wrapper = scene.aniCon;
  ASSERT_EQ(scene.mover->aniCon.Get(), wrapper);
  EXPECT_TRUE(wrapper->runs.empty()) << "standing still is not news";
  scene.Down({540, 1500});
  scene.engine.input.SetPointerPosition({540, 1600});
  for (int i = 0; i < 5; ++i) scene.engine.Frame(0.02);
  // Five frames of walking give a single entry: the wrapper hears of changes, not of every frame.
  EXPECT_EQ(wrapper->runs, std::vector<bool>{true}) << "once when the walk starts";
  scene.Up({540, 1600});
  for (int i = 0; i < 3; ++i) scene.engine.Frame(0.02);
  EXPECT_EQ(wrapper->runs, (std::vector<bool>{true, false}));
}

TEST(PlayerDragMoveTest, TheSpeedFollowsTheSpeedUpgradesLevel) {
  upgradetest::UpgradeTestScene scene;
  engine::Node* player = scene.engine.GetScene().CreateRoot("Player");
  PlayerDragMove* mover = player->AddComponent<PlayerDragMove>();
  // A value unlike those expected below, so the checks show that the table replaced it.
  mover->speed = 9.0f;
  scene.Frames(1);
  EXPECT_FLOAT_EQ(mover->speed, 1.0f) << "level 0 of the speed table";
  scene.controller->GetLevel(UpgradeKind::Player, UpgradeType::PlayerSpeed)->SetValue(2);
  // No frame runs after SetValue: the mover takes over the new speed as the level changes.
  EXPECT_FLOAT_EQ(mover->speed, 3.0f);
  scene.controller->GetLevel(UpgradeKind::Player, UpgradeType::PlayerSpeed)->SetValue(7);
  EXPECT_FLOAT_EQ(mover->speed, 3.0f) << "a level past the table reads as its last entry";
}

TEST(PlayerDragMoveTest, WithoutUpgradeTablesTheConfiguredSpeedStays) {
  // Passing nullptr leaves the scene without upgrade tables, so nothing replaces the speed set on
  // the component.
  upgradetest::UpgradeTestScene scene(nullptr);
  engine::Node* player = scene.engine.GetScene().CreateRoot("Player");
  PlayerDragMove* mover = player->AddComponent<PlayerDragMove>();
  mover->speed = 4.5f;
  scene.Frames(1);
  EXPECT_FLOAT_EQ(mover->speed, 4.5f);
}

}  // namespace
}  // namespace game
