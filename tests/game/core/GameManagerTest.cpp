/*
 * Follows the game manager from the SDK's start through loading the stored level to the end panel,
 * and checks its debug keys, launch settings and advert timing. Templates are added before
 * BuildGame(), and nothing starts until Frames() runs the engine. The game state is static, so
 * tests write it directly to put the game in a given situation, then send a LevelState over the
 * event bus and read the new state and the captured log.
 */
#include "game/flow/GameManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/events/EventBus.h"
#include "engine/services/LaunchSettings.h"
#include "engine/services/PublisherSdk.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/LevelState.h"
#include "support/GameFlowFixture.h"

namespace game {
namespace {

using testing::GameFlowFixture;

// The index of the first log line with exactly this text, or -1.
int LineIndex(const engine::LogCapture& log, const std::string& text) {
  const auto& lines = log.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text == text) return static_cast<int>(i);
  // Callers must rule this value out before comparing positions, since -1 sorts before every real
  // line.
  return -1;
}

class GameManagerTest : public GameFlowFixture {};

TEST_F(GameManagerTest, WithoutAnSdkTheStoredLevelStartsInsideTheFirstFrame) {
  AddTemplates(2);
  BuildGame();
  EXPECT_EQ(engine.application.targetFrameRate, 120);
  EXPECT_EQ(GameManager::gameState, GameState::Ready);
  EXPECT_EQ(levelManager->CurrentLevel(), nullptr);  // nothing loads before the start
  Frames();
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(CurrentName(), "T1");
  // The ready callback runs inside the analytics module's Init, before the advert module's.
  const int ready = LineIndex(log, "开发者模式实例化成功");
  const int started = LineIndex(log, "开发者模式:NotifyLevelStarted1");
  const int adverts = LineIndex(log, "开发者广告模式:Init");
  // A missing ready line would be -1 and pass the next check. With ready known to be present, the
  // two comparisons also prove that the other two lines exist.
  ASSERT_GE(ready, 0);
  EXPECT_LT(ready, started);
  EXPECT_LT(started, adverts);
}

TEST_F(GameManagerTest, WithTheRealSdkTheLevelWaitsForTheReadyNotice) {
  AddTemplates(1);
  BuildGame(DataAnalyticsSDK::MD);
  // This frame only creates the SDK; its ready notice arrives in the next one, and until then no
  // level may load.
  Frames();
  EXPECT_EQ(GameManager::gameState, GameState::Ready);
  EXPECT_EQ(levelManager->CurrentLevel(), nullptr);
  EXPECT_TRUE(log.Contains("MeridianSDK实例化成功"));
  Frames();
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(CurrentName(), "T1");
  EXPECT_TRUE(log.Contains("MeridianManager_MrdReady"));
  EXPECT_TRUE(log.Contains("Meridian.Api.NotifyLevelStarted1"));
}

// A publisher SDK whose start fails, to reach the game's failure path.
class FailingSdk : public engine::PublisherSdk {
 public:
  // The listener is dropped, so a ready notice can never come from here and the level can only
  // start through the failure path.
  void SetReadyListener(Action) override {}
  // The exception's text is expected again at the end of the logged error.
  void Initialize() override { throw std::runtime_error("no network"); }
  bool IsReady() const override { return false; }
  void Notify(engine::PublisherNotice, std::int64_t, Action) override {}
  int GetConfigInt(const std::string&, int fallback) const override { return fallback; }
  float GetConfigFloat(const std::string&, float fallback) const override { return fallback; }
  std::string GetConfigString(const std::string&, const std::string& f) const override { return f; }
  bool GetConfigBool(const std::string&, bool fallback) const override { return fallback; }
};

TEST_F(GameManagerTest, AnSdkStartThatThrowsIsLoggedAndTheLevelStartsOnce) {
  // Registered before BuildGame(), so that the manager finds this SDK when it starts.
  engine.AddService<engine::PublisherSdk>(std::make_unique<FailingSdk>());
  AddTemplates(1);
  BuildGame(DataAnalyticsSDK::MD);
  Frames();
  EXPECT_TRUE(log.Contains("SDK实例化失败:no network", engine::LogLevel::Error));
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(CurrentName(), "T1");
  // A single child shows that the failure path did not load the level twice.
  EXPECT_EQ(levelManager->levelParent->ChildCount(), 1u);
}

TEST_F(GameManagerTest, LaunchSettingsOverrideTheScenesChoiceAndBadOnesAreNamed) {
  struct Case {
    const char* sdk;
    const char* ad;
    DataAnalyticsSDK expectedSdk;
    ADSDK expectedAd;
    const char* errorFragment;
  };
  // A setting that names a known value wins over the scene, even "None" over MD. Names are
  // case-sensitive: "osprey" is reported and the scene's MD stays, and the unknown "Max" leaves
  // the advert choice at None.
  const Case cases[] = {
      {"Osprey", "MaxAd", DataAnalyticsSDK::Osprey, ADSDK::MaxAd, nullptr},
      {"None", nullptr, DataAnalyticsSDK::None, ADSDK::None, nullptr},
      {"osprey", "Max", DataAnalyticsSDK::MD, ADSDK::None,
       "the launch setting SDK = \"osprey\" is not one of None, MD, Osprey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sdk);
    // A new engine for each case keeps settings and log lines from leaking into the next.
    testsupport::StandardTestEngine local;
    engine::LogCapture localLog(local.log);
    auto& settings = engine::LaunchSettings::Of(local);
    if (c.sdk) settings.Set("SDK", c.sdk);
    if (c.ad) settings.Set("AD", c.ad);
    auto node = engine::Node::CreateDetached("Game");
    GameManager* manager = node->AddComponent<GameManager>();
    manager->SDK = DataAnalyticsSDK::MD;  // the scene's choice
    // The manager reads the settings as it joins the scene, so they and the scene's own choice
    // must be in place by now.
    local.GetScene().AddRoot(std::move(node));
    EXPECT_EQ(manager->SDK, c.expectedSdk);
    EXPECT_EQ(manager->AD, c.expectedAd);
    if (c.errorFragment) {
      EXPECT_TRUE(localLog.ContainsFragment(c.errorFragment));
    }
  }
}

TEST_F(GameManagerTest, ALevelStateNoticeShowsAPanelOnlyForADecidedEnd) {
  AddTemplates(1);
  BuildGame();
  Frames();
  struct Case {
    GameState before;
    GameState after;
    const char* analytics;
  };
  // Only Completed and Fail count as decided: each moves to ShowEndPanel and sends one kind of
  // notice, ending in the level number 1. The other states stay as they are and send nothing.
  const Case cases[] = {
      {GameState::Ready, GameState::Ready, nullptr},
      {GameState::Playing, GameState::Playing, nullptr},
      {GameState::ShowEndPanel, GameState::ShowEndPanel, nullptr},
      {GameState::Completed, GameState::ShowEndPanel, "开发者模式:NotifyLevelCompleted1"},
      {GameState::Fail, GameState::ShowEndPanel, "开发者模式:NotifyLevelFailed1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    log.Clear();
    // Written directly, so one loaded level serves all cases without being played to an end.
    GameManager::gameState = c.before;
    engine::EventBus::Current().Send(LevelState(std::string(NameCode::TipsOutOfMoves)));
    EXPECT_EQ(GameManager::gameState, c.after);
    if (c.analytics) {
      EXPECT_TRUE(log.Contains(c.analytics));
    } else {
      EXPECT_FALSE(log.ContainsFragment("开发者模式:Notify"));
    }
    // A second notice while the panel is up changes nothing.
    log.Clear();
    // After a decided end the state is already ShowEndPanel, so a repeated notice must not report
    // the same result twice. The log was cleared just before, so the first report can't be
    // mistaken for a second.
    engine::EventBus::Current().Send(LevelState());
    EXPECT_FALSE(log.ContainsFragment("开发者模式:Notify"));
  }
}

TEST_F(GameManagerTest, ChallengeAndBossEndsSendNoAnalyticsNotice) {
  AddTemplates(1);
  BuildGame();
  Frames();
  // Changed on the running level: the type matters when the end is reported, and the panel must
  // still appear.
  levelManager->levelType = LevelType::BossLevel;
  for (GameState end : {GameState::Completed, GameState::Fail}) {
    log.Clear();
    GameManager::gameState = end;
    engine::EventBus::Current().Send(LevelState());
    EXPECT_EQ(GameManager::gameState, GameState::ShowEndPanel);
    EXPECT_FALSE(log.ContainsFragment("开发者模式:Notify"));
  }
}

TEST_F(GameManagerTest, AFailureWithoutTextSaysOutOfMovesWhenTheMovesRanOut) {
  // Level 1 has a limit of one move and level 2 has no limit, which gives both sides of the
  // out-of-moves rule.
  AddTemplate({"Moves", LevelLimit::Step, 1});
  AddTemplate({"Free"});
  BuildGame();
  Frames();
  LevelMessage* message = levelManager->levelMessage.Get();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(GameManager::FailMessage(LevelState()), "");  // moves are left
  // Using up the moves by hand: with step 1 the message was empty, with step 0 it is "Out of
  // moves!".
  message->levelData.step = 0;
  EXPECT_EQ(GameManager::FailMessage(LevelState()), "Out of moves!");
  // A text carried by the notice wins, although the moves are still at 0 here.
  EXPECT_EQ(GameManager::FailMessage(LevelState(std::string("Time Out!"))), "Time Out!");
  levelManager->LoadLevel(2);
  EXPECT_EQ(GameManager::FailMessage(LevelState()), "");  // an unlimited level never runs out
}

TEST_F(GameManagerTest, DebugKeysSwitchLevelsInAnyStateAndLevelOneHasNoPredecessor) {
  AddTemplates(3);
  BuildGame();
  Frames();
  // Set to a state in which play has ended, to show that the keys don't depend on it; switching
  // brings the state back to Playing.
  GameManager::gameState = GameState::ShowEndPanel;
  // J goes from level 1 to 2, the first H back to 1, and the second H has nowhere to go. The
  // stored number follows each change, so a restart would resume on the same level.
  PressKey(engine::KeyCode::J);
  EXPECT_EQ(levelManager->levelNum, 2);
  EXPECT_EQ(DataStorage::GetInt(NameCode::LevelNum, 0), 2);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(CurrentName(), "T2");
  PressKey(engine::KeyCode::H);
  PressKey(engine::KeyCode::H);  // already on level 1: stays there
  EXPECT_EQ(levelManager->levelNum, 1);
  EXPECT_EQ(DataStorage::GetInt(NameCode::LevelNum, 0), 1);
  EXPECT_EQ(CurrentName(), "T1");
  log.Clear();
  // K stays on level 1 and reports a revival instead of a level change.
  PressKey(engine::KeyCode::K);
  EXPECT_TRUE(log.Contains("开发者模式:NotifyLevelRevived1"));
  EXPECT_EQ(CurrentName(), "T1");
}

// The number of lines written at the error level.
int ErrorCount(const engine::LogCapture& log) {
  int count = 0;
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Error) ++count;
  return count;
}

TEST_F(GameManagerTest, ASceneWithoutALevelManagerPlaysWithoutAnError) {
  // The template's demo board: a game manager and no level list at all.
  auto game = engine::Node::CreateDetached("Game");
  // Put together by hand, without the fixture's BuildGame(), because that would add a level
  // manager.
  game->AddComponent<GameManager>();
  game->AddComponent<GridManager>();
  game->AddComponent<GuideManager>();
  engine.GetScene().AddRoot(std::move(game));
  // Several frames, so that a late attempt to load a level would show up as well.
  Frames(3);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  // The missing manager is mentioned in the log, but below the error level.
  EXPECT_EQ(ErrorCount(log), 0);
  EXPECT_TRUE(log.Contains(
      "GameManager: the scene has no LevelManager, so no level is loaded; the scene plays as it "
      "is laid out"));
}

TEST_F(GameManagerTest, ALevelManagerWithAnEmptyListStillReportsTheMissingTemplates) {
  // A main scene that forgot its templates is a fault, unlike a scene with no level list.
  BuildGame();
  // No template was added, so the level manager exists with an empty list.
  Frames();
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_TRUE(log.ContainsFragment("the levels list is empty"));
  // Exactly one error: the fault is reported once, and the game still reaches Playing.
  EXPECT_EQ(ErrorCount(log), 1);
}

TEST_F(GameManagerTest, InterstitialsWaitForSixtySecondsOfPlay) {
  AddTemplates(1);
  BuildGame();
  Frames();
  EXPECT_FALSE(gameManager->CheckPlayAd());
  // At 60 frames a second this is 59 seconds, or 3541 frames with the one above, just short of the
  // limit.
  Frames(59 * 60);
  EXPECT_FALSE(gameManager->CheckPlayAd());
  // Brings the total to 3602 frames, about 60.03 seconds; the small surplus covers rounding in the
  // summed frame times.
  Frames(61);
  EXPECT_TRUE(gameManager->CheckPlayAd());
}

}  // namespace
}  // namespace game
