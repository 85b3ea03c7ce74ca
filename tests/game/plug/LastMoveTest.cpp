#include <gtest/gtest.h>

#include "PlugTestScene.h"

// The release that uses a level's last move: the level is lost unless that
// very move plugs the last plug in, so the "Out of moves!" notice waits until
// the plug has turned or gone home and its pin has had its physics steps.

namespace {

using engine::Node;
using engine::Vec3;
using game::GameState;
using game::HoleType;
using game::PlugState;
using plugtest::PlugTestScene;

class LastMoveTest : public PlugTestScene {
 protected:
  /// Notices that report the level lost.
  std::vector<plugtest::Notice> OutOfMoves() const {
    std::vector<plugtest::Notice> out;
    for (const auto& n : Of("LevelState"))
      if (n.msg == "Out of moves!") out.push_back(n);
    return out;
  }
  /// A plug already powered in its socket, so that exactly one plug is left.
  void PoweredPlug() {
    Socket("DoneSocket", {-4, 0, 4}, HoleType::Two);
    Plug("Done", {-4, 0.5f, 4}, HoleType::Two);
  }
};

TEST_F(LastMoveTest, ATapThatTurnsThePlugIntoAFittingSocketWins) {
  PoweredPlug();
  Socket("Socket", {2, 0, 2}, HoleType::Three, 90.0f);
  Node* plug = Plug("Plug", {2, 0.5f, 2}, HoleType::Three);  // fits after one turn
  movesLeft = 1;
  Play();
  ASSERT_EQ(PlugOf(plug).plugState, PlugState::Off);

  Tap(plug);
  ASSERT_EQ(game::GameManager::gameState, GameState::Fail);
  Seconds(0.5f);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::On);
  EXPECT_EQ(game::GameManager::gameState, GameState::Completed);
  Seconds(2.0f);
  EXPECT_TRUE(OutOfMoves().empty());
  ASSERT_EQ(Of("LevelState").size(), 1u);  // the win's own notice
  EXPECT_EQ(Of("LevelState")[0].msg, std::nullopt);
}

TEST_F(LastMoveTest, ATapThatStillDoesNotFitLosesOnceTheTurnHasEnded) {
  PoweredPlug();
  Socket("Socket", {2, 0, 2}, HoleType::Three, 180.0f);
  Node* plug = Plug("Plug", {2, 0.5f, 2}, HoleType::Three);
  movesLeft = 1;
  Play();

  Tap(plug);
  const std::int64_t released = Frame();
  EXPECT_TRUE(OutOfMoves().empty());
  Seconds(1.0f);
  ASSERT_EQ(OutOfMoves().size(), 1u);
  // The turn takes turnSeed (0.25 s), then the pin has its step.
  EXPECT_GE(OutOfMoves()[0].frame - released, 13);
  EXPECT_LE(OutOfMoves()[0].frame - released, 16);
  EXPECT_EQ(game::GameManager::gameState, GameState::Fail);
}

TEST_F(LastMoveTest, AMoveSentHomeLosesOnceItIsHome) {
  PoweredPlug();
  Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  movesLeft = 1;
  Play();
  Drag(plug, {0, 0, -3});
  EXPECT_TRUE(OutOfMoves().empty());
  Seconds(1.0f);
  EXPECT_EQ(OutOfMoves().size(), 1u);
}

TEST_F(LastMoveTest, AFitThatIsBlockedOnTheWayInLosesOnceThePlugIsHome) {
  PoweredPlug();
  Socket("Socket", {2, 0, 2}, HoleType::Two);
  // Low enough that only a plug settling into the socket touches it.
  Node* blocker = Blocker("Blocker", {2, 0.25f, 2}, {0.3f, 0.1f, 0.3f});
  Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  movesLeft = 1;
  Play();
  ASSERT_NE(blocker, nullptr);

  Press(plug);
  PointAt({2, 0, 2}, PlugOf(plug));
  Seconds(1.5f);
  ASSERT_EQ(PlugOf(plug).matchState, game::PlugMatchState::Yes);
  ASSERT_EQ(PlugOf(plug).collisionState, game::PlugCollisionState::No);
  PlugOf(plug).moveSpeed = 2.5f;  // settles over many steps, meeting the blocker
  Release();
  EXPECT_TRUE(OutOfMoves().empty());
  Seconds(3.0f);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::Off);
  EXPECT_LT(glm::length(plug->Position() - Vec3(-2, 0.5f, -2)), 1e-4f);  // home
  EXPECT_EQ(OutOfMoves().size(), 1u);
  EXPECT_EQ(game::GameManager::gameState, GameState::Fail);
}

TEST_F(LastMoveTest, WhilePlayingTheNoticeGoesOutAtTheRelease) {
  Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  Plug("Other", {-4, 0.5f, 4}, HoleType::Two);
  movesLeft = 5;
  Play();
  Tap(plug);
  ASSERT_EQ(OutOfMoves().size(), 1u);
  EXPECT_EQ(OutOfMoves()[0].frame, Frame() - 1);
}

}  // namespace
