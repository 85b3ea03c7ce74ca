/*
 * Plays single levels built by the fixture and checks how LevelMessage counts moves, decides a
 * loss, frames the camera and gives up its event handlers. Play() adds the template, builds the
 * game and runs two frames; only then does the level copy exist, so plugs are added and events
 * sent after it. The tests act mostly through the event bus: a LevelStep is one release, and its
 * effect is read from levelData.step and the static GameManager::gameState. Tests that loop over
 * cases reset that state and take a new scene in each round.
 */
#include "game/levels/LevelMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/events/EventBus.h"
#include "game/core/LevelMoney.h"
#include "game/core/LevelState.h"
#include "game/core/LevelStep.h"
#include "game/plug/PlugCtrl.h"
#include "game/props/EndLineParent.h"
#include "support/GameFlowFixture.h"

namespace game {
namespace {

using testing::GameFlowFixture;
using testing::LevelShape;

class LevelMessageTest : public GameFlowFixture {
 protected:
  /// Starts a game on one template and runs the level copy's start.
  LevelMessage& Play(const LevelShape& shape) {
    AddTemplate(shape);
    BuildGame(DataAnalyticsSDK::None, orthographic);
    Frames(2);
    return *levelManager->levelMessage.Get();
  }
  /// Makes `count` plugs of the level count as off.
  void PlugsOff(LevelMessage& level, int count) {
    // The plugs are entered in allPlugs by hand once the level has started, so a test sets the
    // number that are off without playing any move.
    engine::Node* plugs = level.GetNode().FindChild("PlugManager");
    for (int i = 0; i < count; ++i) {
      PlugCtrl* plug = plugs->CreateChild("Plug" + std::to_string(i))->AddComponent<PlugCtrl>();
      level.levelData.plugManager->allPlugs.emplace_back(plug);
    }
  }
  // Goes to the current engine's bus, which need not be the level's own when several engines live.
  void Release() { engine::EventBus::Current().Send(LevelStep()); }

  // Read by Play() when it builds the game, so a test must set it before.
  bool orthographic = true;
};

TEST_F(LevelMessageTest, FindsTheLevelsPartsByChildName) {
  LevelMessage& level = Play({"Parts"});
  EXPECT_EQ(level.levelData.plugManager.Get(),
            level.GetNode().FindChild("PlugManager")->GetComponent<PlugManager>());
  EXPECT_EQ(level.levelData.plugSocketManager.Get(),
            level.GetNode().FindChild("PlugSocketManager")->GetComponent<PlugSocketManager>());
  EXPECT_EQ(level.levelData.SetCarmerRange.Get(), level.GetNode().FindChild("SetCarmerRange"));
  // A part the template does not have leaves its reference null.
  EXPECT_EQ(level.levelData.endLineParent.Get(), nullptr);
}

// Two releases take a Step level from 5 to 3. The other limits stay at 5, even StepAndTime.
TEST_F(LevelMessageTest, EachReleaseCountsOneMoveOnlyOnStepLevels) {
  const struct {
    LevelLimit limit;
    int afterTwoReleases;
  } cases[] = {{LevelLimit::Step, 3},
               {LevelLimit::Unlimited, 5},
               {LevelLimit::StepAndTime, 5},
               {LevelLimit::Time, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.limit));
    ResetProcessState();
    engine.NewScene("Scene");
    // The pointer led into the scene that was just replaced, so it must not be used for the next
    // template.
    templates = nullptr;
    LevelMessage& level = Play({"L", c.limit, 5});
    PlugsOff(level, 3);
    Release();
    Release();
    EXPECT_EQ(level.levelData.step, c.afterTwoReleases);
    EXPECT_EQ(GameManager::gameState, GameState::Playing);
  }
}

TEST_F(LevelMessageTest, TheLastMoveWithSeveralPlugsOffLosesAtOnce) {
  LevelMessage& level = Play({"Tight", LevelLimit::Step, 1});
  // Three plugs are off and no move is left, so the one plug just released could not win the level
  // and the loss need not wait for it.
  PlugsOff(level, 3);
  Release();
  EXPECT_EQ(level.levelData.step, 0);
  EXPECT_EQ(GameManager::gameState, GameState::ShowEndPanel);
  EXPECT_TRUE(log.Contains("开发者模式:NotifyLevelFailed1"));
  Release();  // a further release never goes below zero
  EXPECT_EQ(level.levelData.step, 0);
}

TEST_F(LevelMessageTest, TheLastMoveWithOnePlugOffWaitsForThePlugThenShowsTheLoss) {
  LevelMessage& level = Play({"Tight", LevelLimit::Step, 1});
  PlugsOff(level, 1);
  Release();
  // Fail is a state in between: the moves are used up, but the end panel and the failure notice
  // wait until the last plug has come to rest.
  EXPECT_EQ(GameManager::gameState, GameState::Fail);  // the plug in hand may still win
  EXPECT_FALSE(log.ContainsFragment("NotifyLevelFailed"));
  // The plug was blocked and went home: its notice comes without a text.
  engine::EventBus::Current().Send(LevelState());
  EXPECT_EQ(GameManager::gameState, GameState::ShowEndPanel);
  EXPECT_TRUE(log.Contains("开发者模式:NotifyLevelFailed1"));
  // A LevelState without a text falls back to this message.
  EXPECT_EQ(GameManager::FailMessage(LevelState()), "Out of moves!");
}

TEST_F(LevelMessageTest, FramesTheCameraOnTheMarkersByProjection) {
  const struct {
    bool orthographic;
    float size;
  } cases[] = {{true, 7.0f}, {false, 18.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orthographic ? "orthographic" : "perspective");
    ResetProcessState();
    engine.NewScene("Scene");
    templates = nullptr;
    // Cleared because the orthographic case runs first and its camera line would still be found in
    // the perspective case.
    log.Clear();
    orthographic = c.orthographic;
    LevelShape shape{"Wide"};
    // The target is the middle of the markers' bounds, not their average: x runs from -3 to 5 and
    // z from -1 to 3, which gives (1, 0, 1). An average would put z at about 0.67, so the third
    // marker tells the two apart.
    shape.markers = {{-3.0f, -1.0f}, {5.0f, 3.0f}, {1.0f, 0.0f}};
    LevelMessage& level = Play(shape);
    engine::Node* target = level.GetNode().FindChild("CameraTarget");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Position(), engine::Vec3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(level.screenMidPoint, target->Position());
    EXPECT_EQ(virtualCamera->follow.Get(), target);
    EXPECT_FLOAT_EQ(virtualCamera->lens.orthographicSize, c.size);
    EXPECT_EQ(log.Contains("正交相机"), c.orthographic);
  }
}

TEST_F(LevelMessageTest, ALevelWithoutMarkersMakesNoCameraTarget) {
  LevelShape shape{"Bare"};
  shape.markers = {};
  LevelMessage& level = Play(shape);
  EXPECT_EQ(level.GetNode().FindChild("CameraTarget"), nullptr);
  // With no markers there is nothing to frame, so the camera is given nothing to follow.
  EXPECT_EQ(virtualCamera->follow.Get(), nullptr);
}

TEST_F(LevelMessageTest, ADelayedFailFiresAfterTwoSecondsOnlyWhilePlaying) {
  for (bool stillPlaying : {true, false}) {
    SCOPED_TRACE(stillPlaying);
    ResetProcessState();
    engine.NewScene("Scene");
    templates = nullptr;
    log.Clear();
    LevelMessage& level = Play({"Timed"});
    // Two seconds are 120 frames at 60 a second: 100 frames stay short of them, and the 30 after
    // that reach about 2.17 s.
    level.DelayFail("Time Out!");
    Frames(100);  // 1.67 s
    EXPECT_EQ(GameManager::gameState, GameState::Playing);
    // Decided between the request and its time, so the late fail must find the level completed and
    // leave it alone.
    if (!stillPlaying) GameManager::gameState = GameState::Completed;
    Frames(30);
    EXPECT_EQ(GameManager::gameState,
              stillPlaying ? GameState::ShowEndPanel : GameState::Completed);
    EXPECT_EQ(log.Contains("开发者模式:NotifyLevelFailed1"), stillPlaying);
  }
}

TEST_F(LevelMessageTest, AReplacedLevelNoLongerCountsMoves) {
  AddTemplate({"A", LevelLimit::Step, 5});
  AddTemplate({"B", LevelLimit::Step, 5});
  BuildGame();
  Frames(2);
  levelManager->NextLevel();
  Frames(2);
  Release();
  // One release takes exactly one move from B's 5. The handler count shows that A's handler is
  // gone and not just without effect.
  EXPECT_EQ(levelManager->levelMessage->levelData.step, 4);
  EXPECT_EQ(engine::EventBus::Current().HandlerCount<LevelStep>(), 1u);
}

TEST_F(LevelMessageTest, ALevelListensOnItsOwnEngineWhileANewerOneLives) {
  // Created after the fixture's engine, so a level that looked for the newest bus would listen on
  // the wrong one.
  testsupport::StandardTestEngine newer;
  LevelMessage& level = Play({"Own", LevelLimit::Step, 5});
  engine::EventBus& own = engine.Service<engine::EventBus>();
  EXPECT_EQ(own.HandlerCount<LevelStep>(), 1u);
  EXPECT_EQ(newer.Service<engine::EventBus>().HandlerCount<LevelStep>(), 0u);
  // Sent on the level's own bus, since Release() uses the current one, which may belong to the
  // newer engine.
  own.Send(LevelStep());
  EXPECT_EQ(level.levelData.step, 4);
}

TEST_F(LevelMessageTest, RemovingOnlyTheComponentEndsItsHandlers) {
  LevelMessage& level = Play({"Kept", LevelLimit::Step, 5});
  // Taken before the component is destroyed, because `level` refers to freed memory afterwards.
  engine::Node& copy = level.GetNode();
  engine::EventBus& bus = engine::EventBus::Current();
  const std::size_t before = bus.HandlerCount<LevelStep>();
  engine.DestroyImmediate(&level);
  ASSERT_NE(copy.Name(), "");  // the level copy itself lives on
  Release();                   // would reach the freed component
  bus.Send(LevelMoney(3));
  // Exactly one handler fewer: the component removed its own and nobody else's.
  EXPECT_EQ(bus.HandlerCount<LevelStep>(), before - 1);
}

}  // namespace
}  // namespace game
