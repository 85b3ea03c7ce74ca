/*
 * Checks the winning sequence from three sides: the interval arithmetic alone, whole runs timed in
 * frames from the win to each notice, and the manager's plug lists through direct calls. Fixture
 * tests place sockets and plugs, call Play, and then drag, switch on or destroy something before
 * letting time pass. The game state is static and outlives a level, so a test that builds several
 * levels has to set it back itself.
 */
#include <gtest/gtest.h>

#include "PlugTestScene.h"

// Switching on the last plug wins the level: each plug flashes in switch-on
// order, min(2 / n, 0.3) s apart, the rainbow starts, and one second later a
// LevelState notice asks for the success panel.

namespace {

using engine::Node;
using engine::Vec3;
using game::GameState;
using game::HoleType;
using game::PlugManager;
using plugtest::PlugTestScene;

// The cap of 0.3 s gives way between 6 and 7 plugs: 2 / 6 is 0.333 and is cut to 0.3, while 2 / 7
// is 0.286 and stands. Zero plugs must also give 0.3 instead of a division by zero.
TEST(WinIntervalTest, AllFlashesTakeAtMostTwoSecondsAndNoGapExceedsAThird) {
  struct Case {
    std::size_t plugs;
    float interval;
  };
  for (const Case c : {Case{0, 0.3f}, Case{1, 0.3f}, Case{3, 0.3f}, Case{6, 0.3f},
                       Case{7, 2.0f / 7}, Case{8, 0.25f}, Case{10, 0.2f}, Case{20, 0.1f}}) {
    SCOPED_TRACE(c.plugs);
    EXPECT_FLOAT_EQ(PlugManager::IntervalFor(c.plugs), c.interval);
  }
}

class WinSequenceTest : public PlugTestScene {
 protected:
  // A flash shows as a change in the Facade's scale, so a scale away from 1 means one is running.
  // The small tolerance absorbs rounding at rest.
  bool Punching(Node* plug) const {
    return glm::length(plug->Find("Facade")->LocalScale() - Vec3(1.0f)) > 1e-4f;
  }
};

TEST_F(WinSequenceTest, FlashesInSwitchOnOrderThenRainbowThenThePanelNotice) {
  Socket("First", {-2, 0, 2}, HoleType::Two);
  Socket("Second", {2, 0, 2}, HoleType::Two);
  Node* early = Plug("Early", {-2, 0.5f, 2}, HoleType::Two);  // in its socket from the start
  Node* late = Plug("Late", {2, 0.5f, -3}, HoleType::Two);
  Play();
  ASSERT_EQ(Manager().interval, 0.3f);
  Drag(late, {2, 0, 2});
  while (game::GameManager::gameState == GameState::Playing && Frame() < 500) Frames(1);
  // The loop also ends at frame 500, so a level that never completes fails here instead of
  // hanging.
  ASSERT_EQ(game::GameManager::gameState, GameState::Completed);
  // The counter has already moved past the frame that won, hence the minus one.
  const std::int64_t won = Frame() - 1;
  ASSERT_EQ(Manager().switchOnPlugs.size(), 2u);
  EXPECT_EQ(Manager().switchOnPlugs[0].Get(), &PlugOf(early));

  // At 0.02 s a frame, 5 frames are 0.1 s: the first flash runs and the second is not due until
  // 0.3 s. The next 15 frames bring the time to 0.4 s, inside the second flash.
  Frames(5);
  EXPECT_TRUE(Punching(early));
  EXPECT_FALSE(Punching(late));
  Frames(15);
  EXPECT_TRUE(Punching(late));
  Seconds(2.0f);

  ASSERT_EQ(Of("RainBow").size(), 1u);
  ASSERT_EQ(Of("LevelState").size(), 1u);
  EXPECT_EQ(Of("LevelState")[0].msg, std::nullopt);
  // 2 x 0.3 s of flashes, then the rainbow; the panel notice 1 s later.
  EXPECT_NEAR(static_cast<double>(Of("RainBow")[0].frame - won), 30.0, 1.0);
  // 0.6 s of flashes plus 1 s is 1.6 s, or 80 frames at 0.02 s.
  EXPECT_NEAR(static_cast<double>(Of("LevelState")[0].frame - won), 80.0, 1.0);
}

TEST_F(WinSequenceTest, ALevelDecidedAlreadyStartsNoSecondSequence) {
  for (GameState state : {GameState::Completed, GameState::ShowEndPanel, GameState::Ready}) {
    SCOPED_TRACE(static_cast<int>(state));
    Socket("Socket", {2, 0, 2}, HoleType::Two);
    Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
    Play();
    // Set after Play and before the only plug goes on, which would otherwise complete a level
    // still in Playing.
    game::GameManager::gameState = state;
    PlugOf(plug).plugPin->plugSocketTouched = nullptr;
    PlugOf(plug).plugPin->SwitchOn();
    Seconds(2.0f);
    EXPECT_EQ(game::GameManager::gameState, state);
    EXPECT_TRUE(Of("RainBow").empty());
    EXPECT_TRUE(Of("LevelState").empty());
    // The next pass needs a new detached level with both parents and a PlugManager, because
    // Socket, Plug and Play build on these members.
    engine.Destroy(levelRoot);
    Frames(1);
    game::GameManager::gameState = GameState::Playing;
    level = Node::CreateDetached("Level");
    plugParent = level->CreateChild(game::NameCode::ObjPlugManager);
    socketParent = level->CreateChild(game::NameCode::ObjPlugSocketManager);
    plugParent->AddComponent<PlugManager>();
  }
}

TEST_F(WinSequenceTest, AReplacedLevelShowsNoPanel) {
  Socket("Socket", {2, 0, 2}, HoleType::Two);
  Plug("Plug", {2, 0.5f, 2}, HoleType::Two);
  Play();
  ASSERT_EQ(game::GameManager::gameState, GameState::Completed);
  // The plug began in its socket, so Play alone won the level. With one plug both notices would be
  // due by about 1.3 s, well within the 2 s waited.
  engine.Destroy(levelRoot);  // a restart during the flashes
  Seconds(2.0f);
  EXPECT_TRUE(Of("RainBow").empty());
  EXPECT_TRUE(Of("LevelState").empty());
}

TEST_F(WinSequenceTest, ListsHoldEachPlugOnceInSwitchOnOrder) {
  Node* a = Plug("A", {-3, 0.5f, -3}, HoleType::Two);
  Node* b = Plug("B", {0, 0.5f, -3}, HoleType::Two);
  Plug("C", {3, 0.5f, -3}, HoleType::Two);
  Play();
  PlugManager& manager = Manager();
  ASSERT_EQ(manager.allPlugs.size(), 3u);
  manager.AddSwitchOnPlug(&PlugOf(a));
  manager.AddSwitchOnPlug(&PlugOf(a));  // twice without an off between
  manager.AddSwitchOnPlug(&PlugOf(b));
  ASSERT_EQ(manager.switchOnPlugs.size(), 2u);
  manager.RemoveSwitchOnPlug(&PlugOf(a));
  manager.RemoveSwitchOnPlug(&PlugOf(a));
  manager.AddSwitchOnPlug(&PlugOf(a));  // back on: last in the flash order
  ASSERT_EQ(manager.switchOnPlugs.size(), 2u);
  EXPECT_EQ(manager.switchOnPlugs[0].Get(), &PlugOf(b));
  EXPECT_EQ(manager.switchOnPlugs[1].Get(), &PlugOf(a));
  // A plug leaves allPlugs when it goes on and returns when it goes off: 3, then 2 after A, 1
  // after B, 2 when A goes off, 1 when it is back on. The repeated add and remove must not shift
  // the count, and C, still off, keeps the level in Playing.
  EXPECT_EQ(manager.allPlugs.size(), 1u);
  EXPECT_EQ(game::GameManager::gameState, GameState::Playing);
}

}  // namespace
