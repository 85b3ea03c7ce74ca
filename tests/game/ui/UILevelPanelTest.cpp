#include "game/ui/UILevelPanel.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "game/core/LevelHudChange.h"
#include "game/core/UnlockNewChallengeLevel.h"

namespace {

using game::GameState;
using game::LevelType;
using uitest::Heard;
using uitest::UiTestScene;

// An unwired button reads the same as a hidden one, so tests that expect false say nothing about
// wiring. Only the node's own flag counts, not whether its parents are active.
bool Active(const engine::Ref<engine::Button>& button) {
  return button && button->GetNode().ActiveSelf();
}

TEST(UILevelPanelTest, WiresItsChildrenAndStartsWithNormalButtonsAndHiddenProps) {
  UiTestScene scene;
  game::UILevelPanel& hud = *scene.hud;
  EXPECT_TRUE(Active(hud.restartBtn));
  EXPECT_TRUE(Active(hud.settingBtn));
  EXPECT_FALSE(Active(hud.challengeBtn));
  EXPECT_FALSE(Active(hud.exitBtn));
  ASSERT_TRUE(hud.stepNumText);
  EXPECT_EQ(hud.stepNumText->GetNode().Parent()->Name(), "StepBar");
  // The list holds the add, undo and skip props in that order. The hint button sits in the same
  // panel but is not part of it.
  ASSERT_EQ(hud.propModels->size(), 3u);
  EXPECT_EQ((*hud.propModels)[0], &hud.addModel);
  EXPECT_EQ((*hud.propModels)[2], &hud.nextLevelModel);
  for (const game::PropModel* prop : *hud.propModels) {
    ASSERT_TRUE(prop->button);
    EXPECT_FALSE(Active(prop->button));
    EXPECT_EQ(prop->CostText->text, std::to_string(prop->Cost));
    EXPECT_EQ(prop->AdIcon->Name(), "IconAD");
    EXPECT_EQ(prop->Tips->Name(), "RedPoint");
  }
}

TEST(UILevelPanelTest, MissingChildrenAreLoggedAndTheRestIsWired) {
  // UiTestScene would supply every child, so this test builds a bare HUD with nothing but the exit
  // button.
  testsupport::StandardTestEngine engine;
  auto root = engine::Node::CreateDetached("HUD");
  auto* hud = root->AddComponent<game::UILevelPanel>();
  uitest::AddButton(*root, "ExitBtn");
  // The capture has to be open before AddRoot: the HUD is detached until then and looks for its
  // children when it enters the scene.
  engine::LogCapture log;
  engine.GetScene().AddRoot(std::move(root));
  EXPECT_TRUE(log.ContainsFragment("no child \"RestartBtn\""));
  EXPECT_TRUE(log.ContainsFragment("no child \"PropPanel/NextLevelBtn\""));
  EXPECT_TRUE(hud->exitBtn);
  EXPECT_EQ(hud->challengeLevelBtns->size(), 1u);
}

TEST(UILevelPanelTest, LevelTypeSwitchesTheButtonSets) {
  UiTestScene scene;
  struct Case {
    LevelType type;
    bool normalShown;
    bool exitShown;
  };
  // Each case starts from the opposite of what a changing case shows.
  for (const Case& c :
       {Case{LevelType::NormaLevel, true, false}, Case{LevelType::ChallengeEasyLevel, false, true},
        Case{LevelType::ChallengeHardLevel, false, true},
        Case{LevelType::BossLevel, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // For a normal level this hides restart and settings first, so finding them shown afterwards
    // proves that the event did it. For the other types they start shown and have to disappear.
    scene.hud->SetNormalLevelBtns(!c.normalShown);
    scene.hud->SetChallengeLevelBtns(!c.exitShown);
    game::LevelTypeEvent event(c.type);
    engine::EventBus::Current().Send(event);
    EXPECT_EQ(Active(scene.hud->restartBtn), c.normalShown);
    EXPECT_EQ(Active(scene.hud->settingBtn), c.normalShown);
    EXPECT_EQ(Active(scene.hud->exitBtn), c.exitShown);
  }
  // A bonus level leaves both sets as they were.
  scene.hud->SetNormalLevelBtns(false);
  // This is the reverse of what a normal level shows, so a bonus level handled like a normal one
  // would flip both sets and fail here.
  scene.hud->SetChallengeLevelBtns(true);
  game::LevelTypeEvent bonus(LevelType::BonusLevel);
  engine::EventBus::Current().Send(bonus);
  EXPECT_FALSE(Active(scene.hud->restartBtn));
  EXPECT_TRUE(Active(scene.hud->exitBtn));
}

// The level manager only says what a load or restart is; the HUD shows it without it.
TEST(UILevelPanelTest, LevelLoadsAndRestartsAreShownFromTheirRecordsAlone) {
  UiTestScene scene;
  game::UILevelPanel& hud = *scene.hud;
  const auto tell = [](game::LevelHudStage stage) {
    game::LevelHudChange change(stage);
    engine::EventBus::Current().Send(change);
  };
  // Before each record the HUD is put into the state opposite to the expected one, so that the
  // record alone can account for the change.
  hud.propPanel->SetActive(false);
  hud.undoModel.button->SetInteractable(true);
  tell(game::LevelHudStage::Loading);
  EXPECT_TRUE(hud.propPanel->ActiveSelf());
  EXPECT_FALSE(hud.undoModel.button->IsInteractable());

  hud.nextLevelModel.Show();
  // A template start hides the skip prop, and the restart below has to bring it back.
  tell(game::LevelHudStage::TemplateStarted);
  EXPECT_FALSE(Active(hud.nextLevelModel.button));

  hud.propPanel->SetActive(false);
  tell(game::LevelHudStage::Restarting);
  EXPECT_TRUE(hud.propPanel->ActiveSelf());
  EXPECT_TRUE(Active(hud.nextLevelModel.button));
  // Restart is locked from Restarting until Restarted arrives, so a sender that leaves out the
  // second record leaves the button dead.
  EXPECT_FALSE(hud.restartBtn->IsInteractable());
  tell(game::LevelHudStage::Restarted);
  EXPECT_TRUE(hud.restartBtn->IsInteractable());
}

TEST(UILevelPanelTest, RedPointShowsFromTheFirstUnlockOn) {
  UiTestScene scene;
  ASSERT_TRUE(scene.hud->challengeBtnRedPoint);
  scene.hud->challengeBtnRedPoint->SetActive(false);
  game::UnlockNewChallengeLevel unlock{};
  engine::EventBus::Current().Send(unlock);
  EXPECT_TRUE(scene.hud->challengeBtnRedPoint->ActiveSelf());
}

TEST(UILevelPanelTest, ExitFromALevelReportsItAsLeftWithThreeStars) {
  UiTestScene scene;
  // The level number is 9 while the level message's index is 7, so the report shows which of the
  // two it took.
  scene.LoadLevel(9, LevelType::ChallengeEasyLevel);
  // The exit button starts hidden; it has to be shown here for the last check to prove that
  // leaving hides it again.
  scene.hud->SetChallengeLevelBtns(true);
  // Listeners must exist before the click, since Heard only counts what is sent after it
  // registers.
  Heard<game::LevelEndInfo> ends;
  scene.hud->exitBtn->onClick.Invoke();
  ASSERT_EQ(ends.count, 1);
  EXPECT_EQ(ends.last->levelType, LevelType::ChallengeEasyLevel);
  EXPECT_EQ(ends.last->levelNum, 7);  // the level message's index
  EXPECT_FALSE(ends.last->isWin);
  EXPECT_EQ(ends.last->remainStep, 4);
  EXPECT_EQ(ends.last->usedStep, 4);
  EXPECT_EQ(ends.last->starNum, 3);
  EXPECT_FALSE(Active(scene.hud->exitBtn));
}

TEST(UILevelPanelTest, PropShowConditionsFollowTheLevel) {
  UiTestScene scene;
  struct Case {
    int levelNum;
    LevelType type;
    bool skipShown;
    bool undoShown;
  };
  // Levels 3 and 4 lie on either side of the point where undo appears. The third case keeps number
  // 4 and changes the type, which removes skip but leaves undo.
  for (const Case& c :
       {Case{3, LevelType::NormaLevel, true, false}, Case{4, LevelType::NormaLevel, true, true},
        Case{4, LevelType::ChallengeEasyLevel, false, true}}) {
    SCOPED_TRACE(c.levelNum);
    scene.LoadLevel(c.levelNum, c.type);
    // Hiding all first keeps a button shown by an earlier case from passing for one that Show has
    // just allowed.
    for (game::PropModel* prop : *scene.hud->propModels) prop->Hide();
    for (game::PropModel* prop : *scene.hud->propModels) prop->Show();
    EXPECT_EQ(Active(scene.hud->nextLevelModel.button), c.skipShown);
    EXPECT_EQ(Active(scene.hud->undoModel.button), c.undoShown);
    EXPECT_TRUE(Active(scene.hud->addModel.button));
  }
}

TEST(UILevelPanelTest, HideAlsoHidesTheRedPointButShowLeavesIt) {
  UiTestScene scene;
  game::PropModel& skip = scene.hud->nextLevelModel;
  // The red point is switched on by hand so that Hide has something to clear; the later Show must
  // not bring it back.
  skip.Tips->SetActive(true);
  skip.Hide();
  EXPECT_FALSE(skip.Tips->ActiveSelf());
  skip.Show();
  EXPECT_FALSE(skip.Tips->ActiveSelf());
}

TEST(UILevelPanelTest, AFreeSkipHidesItsPriceAndCoinPicture) {
  // Zero is the boundary: a negative price counts as free just like 0, and 1 is the smallest price
  // that is displayed.
  for (int cost : {0, -5, 1}) {
    SCOPED_TRACE(cost);
    UiTestScene scene(false, uitest::PropPrices{cost, 30, 20});
    const bool priced = cost > 0;
    EXPECT_EQ(scene.hud->nextLevelModel.CostText->GetNode().ActiveSelf(), priced);
    EXPECT_EQ(scene.hud->GetNode().Find("PropPanel/NextLevelBtn/CoinIcon")->ActiveSelf(), priced);
  }
}

// --- paying for props -------------------------------------------------------

TEST(PropPaymentTest, CoinModeEnablesAPropExactlyWhenTheBalanceCoversIt) {
  UiTestScene scene;
  struct Case {
    float balance;
    bool skip;  // price 50
    bool add;   // price 20
  };
  // A balance equal to the price is enough: 20 buys add, and 50 buys skip where 49 does not.
  for (const Case& c : {Case{0, false, false}, Case{20, false, true}, Case{49, false, true},
                        Case{50, true, true}}) {
    SCOPED_TRACE(c.balance);
    // Balance only sends the record and leaves the wallet's own amount alone, so the buttons here
    // follow the announced figure.
    scene.Balance(c.balance);
    EXPECT_EQ(scene.hud->nextLevelModel.button->Interactable(), c.skip);
    EXPECT_EQ(scene.hud->addModel.button->Interactable(), c.add);
    for (const game::PropModel* prop : *scene.hud->propModels)
      EXPECT_FALSE(prop->AdIcon->ActiveSelf());
  }
}

TEST(PropPaymentTest, CoinModeUndoStaysOffWhileTheLevelHasNoLastMove) {
  UiTestScene scene;
  scene.LoadLevel(5);
  // 1000 covers every price, so undo can only be off because there is no move to take back.
  scene.Balance(1000);
  EXPECT_FALSE(scene.hud->undoModel.button->Interactable());
  EXPECT_TRUE(scene.hud->addModel.button->Interactable());
}

TEST(PropPaymentTest, AdvertModeKeepsPropsPressableAndMarksTheUnaffordable) {
  UiTestScene scene(true);
  scene.LoadLevel(5);
  // 25 lies between the price of add, 20, and that of undo, 30, so one prop is affordable and two
  // need an advert.
  scene.Balance(25);
  EXPECT_TRUE(scene.hud->nextLevelModel.AdIcon->ActiveSelf());  // 50 > 25
  EXPECT_TRUE(scene.hud->undoModel.AdIcon->ActiveSelf());       // 30 > 25
  EXPECT_FALSE(scene.hud->addModel.AdIcon->ActiveSelf());       // 20 <= 25
  for (const game::PropModel* prop : *scene.hud->propModels)
    EXPECT_TRUE(prop->button->Interactable());
}

TEST(PropPaymentTest, PropsArePressableOnlyWhileALevelIsPlayed) {
  for (bool advertMode : {false, true}) {
    SCOPED_TRACE(advertMode ? "advert mode" : "coin mode");
    UiTestScene scene(advertMode);
    scene.Balance(1000);
    for (GameState state : {GameState::Fail, GameState::Completed, GameState::ShowEndPanel}) {
      game::GameManager::gameState = state;
      // Assigning the state sends no record, so the HUD needs a frame to notice it. Undo is not
      // checked, because in coin mode it also depends on there being a last move.
      scene.Frames(1);
      EXPECT_FALSE(scene.hud->nextLevelModel.button->Interactable());
      EXPECT_FALSE(scene.hud->addModel.button->Interactable());
      game::GameManager::gameState = GameState::Playing;
      scene.Frames(1);
      EXPECT_TRUE(scene.hud->nextLevelModel.button->Interactable());
    }
  }
}

TEST(PropPaymentTest, SkipWhilePlayingWinsTheLevel) {
  // A price of 0 lets the skip go through without putting coins in the wallet.
  UiTestScene scene(false, uitest::PropPrices{0, 30, 20});
  scene.LoadLevel(5);
  Heard<game::RainBow> rainbows;
  Heard<game::LevelState> states;
  scene.hud->nextLevelModel.button->onClick.Invoke();
  EXPECT_EQ(rainbows.count, 1);
  EXPECT_EQ(game::GameManager::gameState, GameState::Completed);
  ASSERT_EQ(states.count, 1);
  EXPECT_FALSE(states.last->msg.has_value());
}

TEST(PropPaymentTest, SkipAfterTheLevelIsDecidedDoesNothingAndCostsNothing) {
  for (bool advertMode : {false, true}) {
    SCOPED_TRACE(advertMode ? "advert mode" : "coin mode");
    // The skip is free here, so lack of coins cannot be the reason that nothing happens; the
    // decided state has to be.
    UiTestScene scene(advertMode, uitest::PropPrices{0, 30, 20});
    scene.LoadLevel(5);
    game::GameManager::gameState = GameState::Fail;
    Heard<game::RainBow> rainbows;
    Heard<game::UpdateMoney> balances;
    scene.hud->nextLevelModel.button->onClick.Invoke();
    EXPECT_EQ(rainbows.count, 0);
    EXPECT_EQ(balances.count, 0);  // the wallet was not touched
    EXPECT_EQ(scene.adModule->rewardedShown, 0);
    EXPECT_EQ(game::GameManager::gameState, GameState::Fail);
  }
}

TEST(PropPaymentTest, AdvertSkipWinsOnlyWhenTheVideoRewardsWhileStillPlaying) {
  UiTestScene scene(true);
  scene.LoadLevel(5);
  Heard<game::RainBow> rainbows;
  scene.hud->nextLevelModel.button->onClick.Invoke();
  EXPECT_EQ(scene.adModule->rewardedShown, 1);
  // The press only shows the video. ScriptedAds holds the callback until Reward is called, and the
  // win must wait for it.
  EXPECT_EQ(rainbows.count, 0);
  scene.adModule->Reward();
  EXPECT_EQ(rainbows.count, 1);
  EXPECT_EQ(game::GameManager::gameState, GameState::Completed);

  // A video that ends after the level was decided wins nothing.
  game::GameManager::gameState = GameState::Playing;
  scene.hud->nextLevelModel.button->onClick.Invoke();
  // The level is lost between the press and the end of the video, so the state has to be checked
  // again inside the callback; a check at the press alone would still let this one win.
  game::GameManager::gameState = GameState::Fail;
  scene.adModule->Reward();
  EXPECT_EQ(rainbows.count, 1);
  EXPECT_EQ(game::GameManager::gameState, GameState::Fail);
}

TEST(PropPaymentTest, CoinSkipChargesItsPriceOnceAndOnlyWhenItHappens) {
  UiTestScene scene;
  if (!scene.WalletKeepsBalance()) GTEST_SKIP() << "the coin wallet of this build keeps no balance";
  scene.LoadLevel(5);
  scene.wallet->Coin(70.0f);
  // Coin sets what the wallet really holds and Balance announces the same figure, so wallet and
  // HUD agree before the presses.
  scene.Balance(70.0f);
  game::GameManager::gameState = GameState::Completed;
  scene.hud->nextLevelModel.button->onClick.Invoke();
  // A press after the level is decided must leave all 70 coins; the next one, while playing, takes
  // 50 and leaves 20.
  EXPECT_EQ(scene.wallet->Coin(), 70.0f);
  game::GameManager::gameState = GameState::Playing;
  scene.hud->nextLevelModel.button->onClick.Invoke();
  EXPECT_EQ(scene.wallet->Coin(), 20.0f);
  EXPECT_EQ(game::GameManager::gameState, GameState::Completed);
}

}  // namespace
