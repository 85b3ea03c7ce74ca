/*
 * Drives the HUD's hint button through a UI test scene and checks when it is shown, when it can be
 * pressed and what a press costs. The scene tests load a level, set the assists switch, the game
 * state or the balance, and then read the button, its price text and its advert icon. The order
 * matters, because visibility depends on both the loaded level and the switch. The last test needs
 * no scene: it fills in solver hints by hand and compares the sentence built from each.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "game/core/LevelTypeEvent.h"
#include "game/solver/SolverHint.h"
#include "game/ui/AssistsSetting.h"
#include "game/ui/LevelHint.h"

// The hint button on the HUD: an assist, shown only with the assists switch on
// and past the tutorial levels, priced and enabled like the other props (coins
// against the balance, or an advert), and never paid for when there is nothing
// to show.

namespace {

using game::AssistsSetting;
using game::GameState;
using game::LevelType;
using uitest::UiTestScene;

// A button counts as shown only if it exists and no parent hides it.
bool Active(const engine::Ref<engine::Button>& button) {
  return button && button->GetNode().ActiveInHierarchy();
}

// Loads the level first and announces its type afterwards, so listeners to the event find the new
// level in place.
void Load(UiTestScene& scene, int levelNum) {
  scene.LoadLevel(levelNum);
  game::LevelTypeEvent type(LevelType::NormaLevel);
  engine::EventBus::Current().Send(type);
}

// Levels 3 and 4 sit on either side of the point where the button starts to appear. The cases with
// the switch off show that a high level is not enough by itself.
TEST(HintPropTest, ShowsOnlyWithAssistsOnAndPastTheTutorial) {
  const struct {
    bool assists;
    int levelNum;
    bool shown;
  } cases[] = {
      {false, 2, false}, {false, 8, false}, {true, 3, false}, {true, 4, true}, {true, 12, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.assists) + " level " + std::to_string(c.levelNum));
    UiTestScene scene;
    Load(scene, c.levelNum);
    EXPECT_FALSE(Active(scene.hud->hintModel.button));  // off by default
    AssistsSetting::Set(scene.engine, c.assists);
    EXPECT_EQ(Active(scene.hud->hintModel.button), c.shown);
    // A second load with the switch unchanged must come to the same answer, so the setting has to
    // be applied on load as well as on a toggle.
    Load(scene, c.levelNum);
    EXPECT_EQ(Active(scene.hud->hintModel.button), c.shown);
    AssistsSetting::Set(scene.engine, false);
    EXPECT_FALSE(Active(scene.hud->hintModel.button));
  }
}

// In coin mode the balance must reach the price: 39 against 40 fails, 40 passes, and a price of 0
// passes with nothing saved. In advert mode a short balance shows the advert icon instead of
// disabling the button. Both modes need a level still in play.
TEST(HintPropTest, PriceAndEnablingFollowTheBalanceLikeTheOtherProps) {
  const struct {
    const char* name;
    bool advertMode;
    int price;
    float balance;
    bool playing;
    bool interactable;
    bool advertIcon;
  } cases[] = {
      {"coins short by one", false, 40, 39.0f, true, false, false},
      {"coins exactly the price", false, 40, 40.0f, true, true, false},
      {"coins to spare", false, 40, 500.0f, true, true, false},
      {"free at no balance", false, 0, 0.0f, true, true, false},
      {"coins but the level is decided", false, 40, 500.0f, false, false, false},
      {"advert, nothing saved", true, 40, 0.0f, true, true, true},
      {"advert, price covered", true, 40, 40.0f, true, true, false},
      {"advert but the level is decided", true, 40, 0.0f, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    uitest::PropPrices prices;
    prices.hint = c.price;
    UiTestScene scene(c.advertMode, prices);
    Load(scene, 6);
    AssistsSetting::Set(scene.engine, true);
    EXPECT_EQ(scene.hud->hintModel.CostText->text, std::to_string(c.price));
    // The state is static and outlives the scene, so each case sets it, and does so before the
    // balance.
    game::GameManager::gameState = c.playing ? GameState::Playing : GameState::Completed;
    scene.Balance(c.balance);
    EXPECT_EQ(scene.hud->hintModel.button->Interactable(), c.interactable);
    EXPECT_EQ(scene.hud->hintModel.AdIcon->ActiveSelf(), c.advertIcon);
    AssistsSetting::Set(scene.engine, false);
  }
}

TEST(HintPropTest, APressWithNothingToShowIsNeverPaidFor) {
  for (bool advertMode : {false, true}) {
    SCOPED_TRACE(advertMode ? "advert mode" : "coin mode");
    UiTestScene scene(advertMode);
    scene.wallet->Coin(100.0f);
    scene.hud->OnHintClick();  // no level loaded
    Load(scene, 5);
    game::GameManager::gameState = GameState::Completed;
    scene.hud->OnHintClick();  // the level is decided
    EXPECT_EQ(scene.adModule->rewardedShown, 0);
    // The balance is compared only where the wallet keeps one, and it is set again just before the
    // press so that earlier steps cannot affect the result.
    if (scene.WalletKeepsBalance()) {
      scene.wallet->Coin(100.0f);
      scene.hud->OnHintClick();
      EXPECT_EQ(scene.wallet->Coin(), 100.0f);
    }
    EXPECT_FALSE(scene.hud->GetNode().GetComponent<game::LevelHint>()->IsShowing());
  }
}

TEST(HintPropTest, TheLineSaysWhatMovesAndHowManyTapsComeBeforeTheDrag) {
  using game::PlugType;
  // A socket of -1 means there is no drag, so the sentence ends after the taps. Socket 0 is a real
  // target, as the case with three taps shows.
  const struct {
    int turns;
    int socket;
    bool sendHome;
    PlugType plugType;
    const char* line;
  } cases[] = {
      {0, 2, false, PlugType::Normal, "Drag this plug where the hand points"},
      {1, 2, false, PlugType::Normal, "Tap this plug once, then drag it where the hand points"},
      {3, 0, false, PlugType::Normal, "Tap this plug 3 times, then drag it where the hand points"},
      {2, -1, false, PlugType::Normal, "Tap this plug 2 times"},
      {0, -1, true, PlugType::Normal, "Pull this plug out where the hand points"},
      {0, 1, false, PlugType::PowerStrip, "Drag this power strip where the hand points"},
      {1, 1, false, PlugType::PowerStrip,
       "Tap this power strip once, then drag it where the hand points"},
      {2, -1, false, PlugType::PowerStrip, "Tap this power strip 2 times"},
      {0, -1, true, PlugType::PowerStrip, "Pull this power strip out where the hand points"},
  };
  for (const auto& c : cases) {
    game::SolverHint hint;
    hint.found = true;
    hint.turns = c.turns;
    hint.socket = c.socket;
    hint.sendHome = c.sendHome;
    EXPECT_EQ(game::LevelHint::TextFor(hint, c.plugType), c.line);
  }
}

}  // namespace
