#include <gtest/gtest.h>

#include <cmath>

#include "PlugTestScene.h"

// Taps turn a plug, moves follow the pointer and send it home or into a
// fitting socket; every release of a movable plug is one move.

namespace {

using engine::Vec3;
using game::HoleType;
using game::PlugState;
using plugtest::PlugTestScene;

float Yaw(engine::Node* node) {
  return engine::NormalizeAngle360(node->EulerAngles().y);
}

float FlatDistance(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

class PlugGestureTest : public PlugTestScene {
 protected:
  void SetUp() override {
    socket = Socket("Socket", {2, 0, 2}, HoleType::Two);
    plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
    Plug("Other", {-4, 0.5f, 4}, HoleType::Two);  // keeps the level going
    Play();
  }
  std::size_t Moves() const { return Of("LevelStep").size(); }

  engine::Node* socket = nullptr;
  engine::Node* plug = nullptr;
};

TEST_F(PlugGestureTest, AQuickTapTurnsThePlugAQuarterAndCountsOneMove) {
  Tap(plug);
  Seconds(0.5f);
  EXPECT_NEAR(Yaw(plug), 90.0f, 1e-3f);
  EXPECT_NEAR(plug->Position().y, 0.5f, 1e-4f);  // set down again
  EXPECT_LT(FlatDistance(plug->Position(), {-2, 0, -2}), 1e-4f);
  EXPECT_EQ(Moves(), 1u);
  // Not over a fitting socket: the plain notice goes out, the level goes on.
  ASSERT_EQ(Of("LevelState").size(), 1u);
  EXPECT_EQ(Of("LevelState")[0].msg, "Out of moves!");
}

TEST_F(PlugGestureTest, FourTapsBringThePlugBackToItsStartingTurn) {
  for (int i = 0; i < 4; ++i) {
    Tap(plug);
    Seconds(0.5f);
  }
  EXPECT_NEAR(std::cos(Yaw(plug) * engine::kDegToRad), 1.0f, 1e-5f);
  EXPECT_EQ(Moves(), 4u);
}

TEST_F(PlugGestureTest, AHoldLongerThanTheLiftIsAMoveAndGoesHome) {
  Press(plug);
  Seconds(0.5f);
  EXPECT_NEAR(plug->Position().y, 0.8f, 1e-4f);  // lifted by offsetY
  EXPECT_TRUE(PlugOf(plug).isMoveing);
  Release();
  Seconds(0.5f);
  EXPECT_NEAR(Yaw(plug), 0.0f, 1e-3f);  // not turned
  EXPECT_LT(glm::length(plug->Position() - Vec3(-2, 0.5f, -2)), 1e-4f);
  EXPECT_FALSE(PlugOf(plug).isTweenMoveing);
  EXPECT_EQ(Moves(), 1u);
}

TEST_F(PlugGestureTest, DraggingLeftAndDownFollowsOnlyOnceTheLiftIsDone) {
  Press(plug);
  PointAt({-4, 0, -4}, PlugOf(plug));  // left and down on the screen
  Seconds(0.2f);
  EXPECT_LT(FlatDistance(plug->Position(), {-2, 0, -2}), 1e-4f);
  Seconds(0.3f);
  EXPECT_GT(FlatDistance(plug->Position(), {-2, 0, -2}), 0.3f);
  Release();
  Seconds(0.5f);
  EXPECT_LT(FlatDistance(plug->Position(), {-2, 0, -2}), 1e-4f);  // home
}

TEST_F(PlugGestureTest, DraggingRightOrUpFollowsAtOnce) {
  Press(plug);
  PointAt({0, 0, 0}, PlugOf(plug));
  Seconds(0.1f);
  EXPECT_GT(FlatDistance(plug->Position(), {-2, 0, -2}), 0.3f);
}

TEST_F(PlugGestureTest, ReleasedOverAFittingSocketItPlugsInWithoutANotice) {
  Press(plug);
  PointAt({2, 0, 2}, PlugOf(plug));
  Seconds(1.5f);
  // Held over the socket: the match shows, nothing pulls.
  EXPECT_EQ(PlugOf(plug).matchState, game::PlugMatchState::Yes);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::Off);
  const auto& look = plug->Find("Facade")->GetComponent<engine::MeshRenderer>()->GetMaterial();
  EXPECT_EQ(look.GetColor(), engine::Color(0.1f, 0.9f, 0.2f, 0.7f));
  EXPECT_EQ(MarkShown(plug), "FitMark");
  Release();
  Frames(2);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::On);
  EXPECT_EQ(MarkShown(plug), "");
  EXPECT_LT(glm::length(plug->Position() - Vec3(2, 0.5f, 2)), 1e-4f);
  EXPECT_EQ(Moves(), 1u);
  EXPECT_TRUE(Of("LevelState").empty());
}

TEST_F(PlugGestureTest, ATapOverAFittingSocketPlugsBackInWithoutTurning) {
  Drag(plug, {2, 0, 2});
  Frames(2);
  ASSERT_EQ(PlugOf(plug).plugState, PlugState::On);
  Tap(plug);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::Off);  // lifted out by the press
  Seconds(0.5f);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::On);
  EXPECT_NEAR(Yaw(plug), 0.0f, 1e-3f);
  EXPECT_EQ(Moves(), 2u);
  EXPECT_TRUE(Of("LevelState").empty());
}

TEST_F(PlugGestureTest, AStartThatIsASocketIsWhereAReturnPlugsBackIn) {
  Drag(plug, {2, 0, 2});
  Frames(2);
  // Lift it out of the socket it fits, hold, drop it back in the open: home is the socket.
  PlugOf(plug).initPostion = plug->Position();
  PlugOf(plug).initY = plug->Position().y;
  Drag(plug, {0, 0, -3});
  Seconds(0.5f);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::On);
  EXPECT_EQ(SocketOf(socket).plugState, PlugState::On);
}

TEST_F(PlugGestureTest, NothingMovesOrCountsOutsidePlay) {
  for (game::GameState state : {game::GameState::Ready, game::GameState::Fail,
                                game::GameState::Completed, game::GameState::ShowEndPanel}) {
    SCOPED_TRACE(static_cast<int>(state));
    game::GameManager::gameState = state;
    Tap(plug);
    Drag(plug, {2, 0, 2});
    Seconds(0.5f);
    EXPECT_EQ(Moves(), 0u);
    EXPECT_LT(glm::length(plug->Position() - Vec3(-2, 0.5f, -2)), 1e-5f);
    EXPECT_NEAR(Yaw(plug), 0.0f, 1e-3f);
  }
}

class BlockedPlugTest : public PlugGestureTest {
 protected:
  void SetUp() override {
    PlugGestureTest::SetUp();
    // Something on the blocker layer right where the held plug's probe passes.
    Node* blocker = engine.GetScene().CreateRoot("Blocker");
    blocker->SetPosition({2, 0.45f, 2});
    blocker->SetLayer(game::NameCode::LayerPlugCollision);
    blocker->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.1f, 0.3f};
  }
  using Node = engine::Node;
};

TEST_F(BlockedPlugTest, ABlockedFitSendsAMoveHomeAndTurnsATap) {
  Drag(plug, {2, 0, 2});
  Seconds(0.5f);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::Off);
  EXPECT_LT(FlatDistance(plug->Position(), {-2, 0, -2}), 1e-4f);

  // Now a tap right over the blocked socket: it turns instead of plugging in.
  PlugOf(plug).initPostion = {2, 0.5f, 2};
  Drag(plug, {2, 0, 2});
  Seconds(0.5f);
  ASSERT_LT(FlatDistance(plug->Position(), {2, 0, 2}), 0.05f);
  const float before = Yaw(plug);
  Tap(plug);
  Seconds(0.5f);
  EXPECT_NEAR(engine::NormalizeAngle360(Yaw(plug) - before), 90.0f, 1e-3f);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::Off);
  EXPECT_EQ(Moves(), 3u);
}

}  // namespace
