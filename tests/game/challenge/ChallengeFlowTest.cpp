// Whole challenge-mode flows in a small scene: the way in from the HUD,
// buying, starting, winning and losing challenge levels with their end
// panels, the boss offer and the way back to normal play.

#include <gtest/gtest.h>

#include "ChallengeTestScene.h"
#include "engine/storage/PrefsStore.h"
#include "game/common/NameCode.h"
#include "game/core/LevelEndInfo.h"
#include "support/RemovedOnCopy.h"

namespace {

using challengetest::ChallengeTestScene;
using challengetest::Lists;
using game::ChallengeManager;
using game::ChallengeResultType;
using game::LevelType;

// Plays challenge mode the way a player would: it presses buttons through their onClick events,
// ends levels by hand and then reads panels, wallet, level manager and stored states.
// StartNormalLevel gives a test a normal level to come back to, and StartBoughtEasy goes through
// the panel into a challenge level. Settle lets time pass after a payout button, because coins and
// panel changes are checked only once the flights have ended. Level states, lives and the highest
// level are reached through static calls, so tests write them before opening the panel that shows
// them.
class ChallengeFlowTest : public ::testing::Test {
 protected:
  // The lists set how many levels of each kind the scene holds. One frame runs so that the scene's
  // components have started before a test body uses them.
  explicit ChallengeFlowTest(Lists lists = {}) : scene(lists) { scene.Frames(1); }

  void StartNormalLevel(int level) {
    scene.levels->levelNum = level;
    scene.levels->StartLevel();
    scene.Frames(1);
  }

  /// Buys nothing: marks easy level n bought, opens the panel and starts it.
  void StartBoughtEasy(int n) {
    // UnLock is the state of a level that is bought but not yet finished, so its button shows the
    // no-record view and starting it costs no life.
    ChallengeManager::Chan_Normal_Unlock1Index(n);
    ChallengeManager::SetChanNomalLevelState(n, static_cast<int>(ChallengeResultType::UnLock));
    scene.OpenPanel();
    scene.EasyButton(n)->Unlock_noRecordBtn->onClick.Invoke();
    scene.Frames(1);
  }

  /// Lets coin flights and the 0.65 s pause before leaving run out.
  void Settle() { scene.Frames(60); }

  // Reads the panel node's own active flag, which says nothing about inactive parents.
  bool Shown(const game::BaseUIManager* panel) const { return panel->GetNode().ActiveSelf(); }

  engine::Node& ChallengeButton() const { return scene.hud->challengeBtn->GetNode(); }

  ChallengeTestScene scene;
};

TEST_F(ChallengeFlowTest, TheHudButtonAppearsWithTheFirstEasyLevelAndOpensThePanel) {
  // Level 10 is being played but not yet won, so no easy level is open and the button stays
  // hidden.
  StartNormalLevel(10);
  EXPECT_FALSE(ChallengeButton().ActiveSelf());

  // The stored highest level must match the level won. With a higher value the same win would be a
  // replay and open nothing.
  engine::PrefsStore::Current().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, 10);
  game::LevelEndInfo win(LevelType::NormaLevel, 10, true, 0, 0.0f, 0, 1.0f, 0);
  engine::EventBus::Current().Send(win);
  EXPECT_TRUE(ChallengeButton().ActiveSelf());
  EXPECT_TRUE(scene.hud->challengeBtnRedPoint->ActiveSelf());

  scene.hud->challengeBtn->onClick.Invoke();
  EXPECT_TRUE(Shown(scene.panel));
  scene.Frames(2);
  // The win moved easy level 1 to the state Lock, which means reached and for sale; its button
  // shows that as CanLock.
  EXPECT_EQ(ChallengeTestScene::ShownView(*scene.EasyButton(1)), "CanLock");

  // Back from normal play only closes the panel: the normal level goes on.
  engine::Node* normalLevel = scene.levels->CurrentLevel();
  scene.panel->BackBtn->onClick.Invoke();
  EXPECT_FALSE(Shown(scene.panel));
  EXPECT_EQ(scene.levels->CurrentLevel(), normalLevel);
}

TEST_F(ChallengeFlowTest, ALevelButtonThatCannotBeCopiedIsLeftOutAndNamed) {
  // Made before the panel wakes, so the message about the failed copy falls within the capture.
  engine::LogCapture log;
  game::UIManager::ShowPanel<game::ChallengePanel>();  // wakes, putting its templates away
  // An active template makes live copies; this one's copies remove themselves.
  engine::Node& easyTemplate = *scene.panel->EasyBtnTemplate;
  easyTemplate.SetActive(true);
  testsupport::RemovedOnCopy::Arm(easyTemplate);
  scene.Frames(2);
  EXPECT_EQ(scene.EasyButton(1), nullptr);
  EXPECT_EQ(scene.panel->EasyParent->ChildCount(), 0u);
  EXPECT_TRUE(log.ContainsFragment("could not be copied for level 1"));
  EXPECT_NE(scene.HardButton(1), nullptr) << "the other list is still made";
}

TEST_F(ChallengeFlowTest, TheHudButtonHidesInChallengeLevelsAndBackLeadsToTheNormalLevel) {
  StartNormalLevel(4);
  StartBoughtEasy(1);
  EXPECT_EQ(scene.levels->levelType, LevelType::ChallengeEasyLevel);
  EXPECT_FALSE(ChallengeButton().ActiveSelf());

  scene.hud->exitBtn->onClick.Invoke();
  // Leaving through the exit button counts as a loss: the state rises from UnLock to UnPass.
  EXPECT_EQ(ChallengeManager::GetChanNomalLevelState(1), ChallengeResultType::UnPass);
  ASSERT_TRUE(Shown(scene.panel));
  // With a challenge level loaded, Back starts the normal level again instead of just closing the
  // panel. levelNum still holds 4, hence Level04.
  scene.panel->BackBtn->onClick.Invoke();
  EXPECT_EQ(scene.levels->levelType, LevelType::NormaLevel);
  EXPECT_EQ(scene.levels->CurrentLevel()->Name(), "Level04");
  // Normal level 4 alone would not show the button; the easy index that StartBoughtEasy raised to
  // 1 does.
  EXPECT_TRUE(ChallengeButton().ActiveSelf());
}

TEST_F(ChallengeFlowTest, AnEasyWinPaysItsRewardStoresItAndLeadsBackToThePanel) {
  StartBoughtEasy(3);
  scene.EndLevel(true, 2);
  ASSERT_TRUE(Shown(scene.challengeSuccess));
  // Row 3 of the easy table pays 400 for a price of 375.
  EXPECT_EQ(scene.challengeSuccess->earnMoneyText->text, "400");
  EXPECT_EQ(ChallengeManager::GetChanNomalLevelState(3), ChallengeResultType::Pass);
  EXPECT_EQ(ChallengeManager::EasyHighestStep(3), 2);
  // Hard levels open in order, so winning easy level 3 puts hard level 1 up for sale, not hard
  // level 3.
  EXPECT_EQ(ChallengeManager::GetChanHardLevelState(1), ChallengeResultType::Lock);

  scene.challengeSuccess->nextLevelBtn->onClick.Invoke();
  Settle();
  // The wallet starts empty here, so the balance after the flight equals the reward.
  EXPECT_EQ(scene.wallet->Coin(), 400.0f);
  EXPECT_FALSE(Shown(scene.challengeSuccess));
  EXPECT_TRUE(Shown(scene.panel));
  EXPECT_EQ(ChallengeTestScene::ShownView(*scene.EasyButton(3)), "Unlock_record_Suc");
  EXPECT_EQ(scene.EasyButton(3)->RecordText->text, "2 moves left");
}

TEST_F(ChallengeFlowTest, TheAdvertButtonPaysTwiceAndLeadsBackToThePanelNotToTheNextLevel) {
  StartNormalLevel(7);
  StartBoughtEasy(2);
  scene.EndLevel(true);
  ASSERT_TRUE(scene.challengeSuccess->nextLevelADBtn->Interactable());
  scene.challengeSuccess->nextLevelADBtn->onClick.Invoke();
  // Stands for the video having been watched to its end; the click before it asks for the video.
  scene.adModule->Reward();
  Settle();
  // Easy level 2 pays 320, and twice that is 640.
  EXPECT_EQ(scene.wallet->Coin(), 640.0f);
  EXPECT_FALSE(Shown(scene.challengeSuccess));
  EXPECT_TRUE(Shown(scene.panel));
  EXPECT_TRUE(scene.panel->BackBtn->IsInteractable());
  // The normal level number is left at 7, and the level type stays on the finished challenge until
  // Back is pressed.
  EXPECT_EQ(scene.levels->levelNum, 7);
  EXPECT_EQ(scene.levels->levelType, LevelType::ChallengeEasyLevel);
}

TEST_F(ChallengeFlowTest, AHardLossShowsTheFailurePanelThenThePanelWithoutTouchingLives) {
  ChallengeManager::Chan_Hard_Unlock1Index(2);
  ChallengeManager::SetChanHardLevelState(2, static_cast<int>(ChallengeResultType::UnLock));
  scene.OpenPanel();
  scene.panel->HardBtn->onClick.Invoke();
  scene.Frames(1);
  scene.HardButton(2)->Unlock_noRecordBtn->onClick.Invoke();
  scene.Frames(1);
  ASSERT_EQ(scene.levels->levelType, LevelType::ChallengeHardLevel);

  scene.EndLevel(false);
  ASSERT_TRUE(Shown(scene.challengeFail));
  // A challenge loss must not bring up the failure panel of normal play as well.
  EXPECT_FALSE(Shown(scene.fail));
  EXPECT_EQ(ChallengeManager::GetChanHardLevelState(2), ChallengeResultType::UnPass);
  scene.challengeFail->continueBtn->onClick.Invoke();
  EXPECT_FALSE(Shown(scene.challengeFail));
  EXPECT_TRUE(Shown(scene.panel));
  // The first start of a bought level is free and the loss takes nothing, so the starting 3 lives
  // remain.
  EXPECT_EQ(ChallengeManager::Life(), 3);
}

// The level timer reads its full value on a level that never ran it, so a win there
// must not count as time kept: only levels with a clock keep and show a best time.
TEST_F(ChallengeFlowTest, AHardWinKeepsABestTimeOnlyWhereTheLevelRanAClock) {
  struct Case {
    const char* name;
    game::LevelLimit limit;
    // The best time expected in the store; 0 means none was kept and goes with an empty label.
    float kept;
    const char* shown;
  };
  const Case cases[] = {
      {"moves only", game::LevelLimit::Step, 0.0f, ""},
      {"no limit", game::LevelLimit::Unlimited, 0.0f, ""},
      {"a clock", game::LevelLimit::Time, 37.5f, "00:37 left"},
      {"moves and a clock", game::LevelLimit::StepAndTime, 37.5f, "00:37 left"},
  };
  ChallengeManager::Chan_Hard_Unlock1Index(12);
  // The provider is static and feeds every end record made from here on, so each case is offered
  // the same 37.5 s and only the level's limit decides whether it is kept.
  game::LevelEndInfo::SetRemainTimeProvider([] { return 37.5f; });
  int level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++level;
    // Levels count from 1 and the list from 0, so level 1 edits entry 0. The limit is set before
    // the level is loaded, and each case takes a level of its own so that no earlier record shows.
    scene.levels->challengeHardLevelRes[level - 1]
        ->GetComponent<game::LevelMessage>()
        ->levelData.levelLimit = c.limit;
    ChallengeManager::SetChanHardLevelState(level, static_cast<int>(ChallengeResultType::UnLock));
    scene.levels->LoadChallengeHardLevel(level);
    scene.Frames(1);
    scene.EndLevel(true);
    EXPECT_EQ(ChallengeManager::HardLeastTime(level), c.kept);

    scene.OpenPanel();
    scene.panel->OnHardModeClick();
    scene.Frames(1);
    EXPECT_EQ(ChallengeTestScene::ShownView(*scene.HardButton(level)), "Unlock_record_Suc");
    // Fractions of a second are cut, not rounded: 37.5 reads 00:37.
    EXPECT_EQ(scene.HardButton(level)->RemainTxt->text, c.shown);
    scene.challengeSuccess->Hide();
    game::UIManager::HidePanel<game::ChallengePanel>();
    scene.Frames(1);
  }
  // The provider would outlive this scene, so it is cleared to keep 37.5 s out of later tests.
  game::LevelEndInfo::SetRemainTimeProvider({});
}

TEST_F(ChallengeFlowTest, TheBossOfferFollowsAFirstFifthWinAndTheBossWinPaysWhatItShowed) {
  engine::PrefsStore::Current().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, 5);
  StartNormalLevel(5);
  scene.EndLevel(true);
  ASSERT_TRUE(Shown(scene.success));
  // The win only makes the offer due; the boss panel appears after the move to level 6.
  EXPECT_TRUE(scene.bossOffer->OfferDue());
  scene.success->nextLevelBtn->onClick.Invoke();
  Settle();
  EXPECT_EQ(scene.levels->levelNum, 6);
  EXPECT_TRUE(Shown(scene.boss));

  // Set to a known amount so the payout can be compared with what the panel held.
  scene.boss->levelMoney = 220;
  scene.boss->playBtn->onClick.Invoke();
  scene.Frames(1);
  EXPECT_EQ(scene.levels->levelType, LevelType::BossLevel);
  // Read here because the normal win has already paid coins into the wallet.
  const float before = scene.wallet->Coin();
  scene.EndLevel(true);
  EXPECT_EQ(scene.challengeSuccess->earnMoneyText->text, "220");
  scene.challengeSuccess->nextLevelBtn->onClick.Invoke();
  Settle();
  EXPECT_EQ(scene.wallet->Coin(), before + 220.0f);
  EXPECT_EQ(scene.levels->levelType, LevelType::NormaLevel);
  EXPECT_EQ(scene.levels->CurrentLevel()->Name(), "Level06");
  EXPECT_FALSE(Shown(scene.panel));

  // A replayed fifth level offers nothing.
  StartNormalLevel(5);
  // The first win raised the highest level past 5, so this one is a replay.
  scene.EndLevel(true);
  EXPECT_FALSE(scene.bossOffer->OfferDue());
}

TEST_F(ChallengeFlowTest, ALostBossLevelRestartsTheNormalLevel) {
  StartNormalLevel(3);
  // Opened directly, without an offer being due, since this test is about the way back after a
  // loss.
  scene.boss->Show();
  scene.Frames(1);
  scene.boss->playBtn->onClick.Invoke();
  scene.Frames(1);
  scene.EndLevel(false);
  ASSERT_TRUE(Shown(scene.challengeFail));
  scene.challengeFail->continueBtn->onClick.Invoke();
  EXPECT_EQ(scene.levels->levelType, LevelType::NormaLevel);
  EXPECT_EQ(scene.levels->CurrentLevel()->Name(), "Level03");
}

// Runs the same scene with a boss list of length 0, the last of the four lengths, so that neither
// an offer nor the play button has a boss level to start.
class ChallengeWithoutBossTest : public ChallengeFlowTest {
 protected:
  ChallengeWithoutBossTest() : ChallengeFlowTest(Lists{12, 12, 12, 0}) {}
};

TEST_F(ChallengeWithoutBossTest, NoBossLevelMeansNoOfferAndAPlayPressKeepsNormalPlay) {
  engine::PrefsStore::Current().SetInt(game::NameCode::PlayerPref_NormalMaxLevel, 5);
  StartNormalLevel(5);
  scene.EndLevel(true);
  // The same first win of level 5 makes an offer due when a boss level exists.
  EXPECT_FALSE(scene.bossOffer->OfferDue());
  scene.success->nextLevelBtn->onClick.Invoke();
  Settle();
  EXPECT_FALSE(Shown(scene.boss));

  // The panel is forced open to show that a play press without a boss level leaves level 6
  // running.
  scene.boss->Show();
  scene.Frames(1);
  scene.boss->playBtn->onClick.Invoke();
  EXPECT_EQ(scene.levels->levelType, LevelType::NormaLevel);
  EXPECT_EQ(scene.levels->CurrentLevel()->Name(), "Level06");
}

}  // namespace
