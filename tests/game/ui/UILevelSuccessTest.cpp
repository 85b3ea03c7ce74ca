/*
 * Drives the end-of-level panels by hand: a test shows a panel, invokes its button callbacks,
 * steps frames, then reads the buttons, the panel's fields and the LevelEndInfo records heard on
 * the event bus. The success fixture begins one frame in with level 6 loaded, so showing a panel
 * has a level to report. Adverts come from ScriptedAds, which holds the reward callback until a
 * test fires it, so a reward can arrive in time, late or not at all. The failure tests build their
 * own scene instead of sharing the fixture.
 */
#include "game/ui/UILevelSuccess.h"

#include <gtest/gtest.h>

#include <set>

#include "UiTestScene.h"

namespace {

using game::GameState;
using uitest::Heard;
using uitest::UiTestScene;

class UILevelSuccessTest : public ::testing::Test {
 protected:
  UILevelSuccessTest() {
    scene.Frames(1);  // start-up hides the end panels
    scene.LoadLevel(6);
    // With no coins of the level's own, the reward is the random base alone, which the 4 to 7
    // check relies on.
    scene.levelMessage->currentLevelMoney = 0;
  }
  void Show() { scene.success->Show(); }
  bool NextLive() const { return scene.success->nextLevelBtn->Interactable(); }
  bool AdLive() const { return scene.success->nextLevelADBtn->Interactable(); }

  UiTestScene scene;
};

TEST_F(UILevelSuccessTest, ShowingTitlesTheLevelPaysFourToSevenAndReportsTheWin) {
  // Counts only records sent from here on, so it has to exist before the first Show.
  Heard<game::LevelEndInfo> ends;
  std::set<int> seen;
  // The amount is drawn anew on each showing. With four equally likely values, 60 draws miss one
  // of them about once in eight million runs.
  for (int i = 0; i < 60; ++i) {
    Show();
    seen.insert(scene.success->levelMoney);
    EXPECT_EQ(scene.success->earnMoneyText->text, std::to_string(scene.success->levelMoney));
  }
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7}));
  EXPECT_EQ(scene.success->levelTitleText->text, "LEVEL 6 CLEAR!");
  ASSERT_TRUE(ends.last);
  EXPECT_EQ(ends.last->levelNum, 6);
  EXPECT_TRUE(ends.last->isWin);
  // Matches the 4 steps UiTestScene writes into levelData; no move is made before the panel shows.
  EXPECT_EQ(ends.last->remainStep, 4);
  EXPECT_EQ(ends.last->usedStep, 4);
  EXPECT_EQ(ends.last->usedTime, 1.0f);
  EXPECT_EQ(ends.last->starNum, 0);
  EXPECT_EQ(ends.last->remainTime, scene.timeSlider->totalValue);  // the bar never ran
  EXPECT_FALSE(scene.hud->propPanel->ActiveSelf());
}

TEST_F(UILevelSuccessTest, TheLevelsOwnCoinsAreAddedToTheReward) {
  scene.levelMessage->currentLevelMoney = 10;
  Show();
  // 10 coins plus a base of 4 to 7 gives 14 to 17; a single showing can only be checked against
  // the range.
  EXPECT_GE(scene.success->levelMoney, 14);
  EXPECT_LE(scene.success->levelMoney, 17);
}

TEST_F(UILevelSuccessTest, TheAdvertButtonIsLiveOnlyWithAVideoReady) {
  struct Case {
    const char* name;
    bool hasModule;
    bool ready;
    bool adLive;
  };
  for (const Case& c : {Case{"ready", true, true, true}, Case{"not ready", true, false, false},
                        Case{"no advert module", false, false, false}}) {
    SCOPED_TRACE(c.name);
    // Building this scene replaces the advert module in the shared SDKManager, so the loop works
    // on fresh alone and leaves the fixture's scene untouched. No level is loaded here, so Show
    // also has to cope without one.
    UiTestScene fresh;
    fresh.Frames(1);
    // Written before the reset below, which gives up the module that adModule points to.
    fresh.adModule->rewardedReady = c.ready;
    if (!c.hasModule) game::SDKManager::Instance().adModule.reset();
    fresh.success->Show();
    EXPECT_TRUE(fresh.success->GetNode().ActiveSelf());
    EXPECT_TRUE(fresh.success->nextLevelBtn->Interactable());
    EXPECT_EQ(fresh.success->nextLevelADBtn->Interactable(), c.adLive);
  }
}

TEST_F(UILevelSuccessTest, NextTakesBothButtonsAwayUntilShownAgain) {
  Show();
  scene.success->nextLevelBtn->onClick.Invoke();
  EXPECT_FALSE(NextLive());
  EXPECT_FALSE(AdLive());
  // 200 frames of 0.02 s are 4 s: after Next, time alone does not bring the buttons back, unlike
  // after an unrewarded video.
  scene.Frames(200);
  EXPECT_FALSE(NextLive());
  Show();
  EXPECT_TRUE(NextLive());
  EXPECT_TRUE(AdLive());
}

TEST_F(UILevelSuccessTest, ARewardedVideoThatNeverRewardsGivesTheButtonsBack) {
  Show();
  scene.Frames(1);
  scene.success->nextLevelADBtn->onClick.Invoke();
  EXPECT_EQ(scene.adModule->rewardedShown, 1);
  EXPECT_FALSE(NextLive());
  EXPECT_TRUE(scene.success->AwaitingReward());

  // The advert covers the game: paused time does not count.
  scene.engine.SendApplicationPause(true);
  // 400 frames of 0.02 s are 8 s, enough to end the wait if paused time counted, as the
  // late-reward test shows with the same number of frames.
  scene.Frames(400);
  EXPECT_FALSE(NextLive());
  scene.engine.SendApplicationPause(false);
  // Turns the wait into frames, so a wait of 3 s would give about 150. The cast drops any
  // fraction, and the two extra frames carry the timer past its end.
  scene.Frames(static_cast<int>(scene.success->rewardWaitTime / 0.02f) + 2);
  EXPECT_TRUE(NextLive());
  EXPECT_TRUE(AdLive());
  EXPECT_FALSE(scene.success->AwaitingReward());
}

// Readiness is checked again on the press, not just when the panel shows. A refused press starts
// no wait: Next stays usable and only the advert button goes dead.
TEST_F(UILevelSuccessTest, AVideoThatCannotShowLeavesTheButtonsLive) {
  Show();
  scene.adModule->rewardedReady = false;  // it went away while the panel was up
  scene.success->NextLevelAD();
  EXPECT_EQ(scene.adModule->rewardedShown, 0);
  EXPECT_TRUE(NextLive());
  EXPECT_FALSE(AdLive());
}

TEST_F(UILevelSuccessTest, ARewardKeepsTheButtonsAwayAndALateOneIsIgnored) {
  Show();
  scene.success->nextLevelADBtn->onClick.Invoke();
  scene.adModule->Reward();
  EXPECT_FALSE(scene.success->AwaitingReward());
  scene.Frames(400);
  EXPECT_FALSE(NextLive());  // the double flight is on its way

  // A second showing: the video closes without reward, the player goes on,
  // and then the reward of that video turns up.
  Show();
  scene.success->nextLevelADBtn->onClick.Invoke();
  scene.Frames(400);
  ASSERT_TRUE(NextLive());
  scene.success->nextLevelBtn->onClick.Invoke();
  engine::LogCapture log;
  // Fires the callback kept from the second video. Since Next has been pressed by now, the panel
  // has to drop it and log, not pay or advance again.
  scene.adModule->Reward();
  EXPECT_TRUE(log.ContainsFragment("a reward came after the player went on; ignored"));
}

TEST_F(UILevelSuccessTest, AnInterstitialShowsOnlyAfterLevelFiveWithTheIntervalReached) {
  struct Case {
    int levelNum;
    float gameTime;
    bool ready;
    bool shown;
  };
  // Each blocked row breaks one condition of the passing row (level 6, 100 s, ready): level 5 is
  // too early, 59 s is too short, or no advert is ready. The interval therefore lies above 59 s
  // and at or below 100 s.
  for (const Case& c : {Case{5, 100, true, false}, Case{6, 100, true, true},
                        Case{6, 59, true, false}, Case{6, 100, false, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.levelNum << ", " << c.gameTime << " s");
    scene.LoadLevel(c.levelNum);
    scene.gameManager->gameTime = c.gameTime;
    scene.adModule->interstitialReady = c.ready;
    // The rows share one scene, so the count starts again for each.
    scene.adModule->interstitialsShown = 0;
    scene.success->LeaveLevel();
    EXPECT_EQ(scene.adModule->interstitialsShown, c.shown ? 1 : 0);
    EXPECT_EQ(scene.gameManager->gameTime, c.shown ? 0.0f : c.gameTime);
  }
}

TEST_F(UILevelSuccessTest, TheChallengePanelPaysItsRewardAndReportsTheChallengeLevel) {
  scene.LoadLevel(6, game::LevelType::BossLevel);
  Heard<game::LevelEndInfo> ends;
  scene.challengeSuccess->Show();
  // A fixed sum, unlike the normal panel's random base; the fixture has set the level's own coins
  // to zero.
  EXPECT_EQ(scene.challengeSuccess->levelMoney, 150);
  EXPECT_EQ(scene.challengeSuccess->earnMoneyText->text, "150");
  ASSERT_EQ(ends.count, 1);
  EXPECT_EQ(ends.last->levelType, game::LevelType::BossLevel);
  EXPECT_TRUE(ends.last->isWin);
  scene.challengeSuccess->nextLevelBtn->onClick.Invoke();
  EXPECT_FALSE(scene.challengeSuccess->nextLevelBtn->Interactable());
}

// --- the failure panels -------------------------------------------------------

TEST(UILevelFailTest, ShowingGivesTheButtonAndHidesTheProps) {
  UiTestScene scene;
  scene.Frames(1);
  // Switched on by hand so that finding it off afterwards proves Show hid it.
  scene.hud->propPanel->SetActive(true);
  scene.fail->Show();
  EXPECT_TRUE(scene.fail->GetNode().ActiveSelf());
  EXPECT_TRUE(scene.fail->continueBtn->Interactable());
  EXPECT_FALSE(scene.hud->propPanel->ActiveSelf());
  scene.fail->continueBtn->onClick.Invoke();
  EXPECT_FALSE(scene.fail->continueBtn->Interactable());
}

TEST(UILevelFailTest, TheChallengePanelReportsTheLossAndHidesItselfOnContinue) {
  UiTestScene scene;
  scene.Frames(1);
  scene.LoadLevel(6, game::LevelType::ChallengeHardLevel);
  Heard<game::LevelEndInfo> ends;
  // Goes through the manager's lookup by class, which has to reach a panel that starts inactive.
  game::UIManager::ShowPanel<game::UIChallengeFail>();
  ASSERT_EQ(ends.count, 1);
  EXPECT_FALSE(ends.last->isWin);
  EXPECT_EQ(ends.last->levelType, game::LevelType::ChallengeHardLevel);
  EXPECT_EQ(ends.last->remainStep, 4);
  scene.challengeFail->continueBtn->onClick.Invoke();
  EXPECT_FALSE(scene.challengeFail->GetNode().ActiveSelf());
  EXPECT_FALSE(scene.challengeFail->ShowIng);
}

}  // namespace
