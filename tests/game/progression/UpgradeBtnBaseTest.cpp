// Player upgrades: buying levels for coins, the price and "MAX" labels, the
// stored levels, and the ways a button could overspend or read past its
// tables.

#include "game/demo/UpgradeBtnBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "UpgradeTestScene.h"
#include "engine/events/EventBus.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/UpdateAllUIEvent.h"
#include "game/progression/IPlayerModel.h"

namespace upgradetest {
namespace {

// Every test builds its own scene, and nearly all run one frame before looking at a button.
// Purchases go either through btn->onClick, as a player's click does, or straight to OnClick,
// which reaches the buying code even while the button is not interactable. The results are read
// back from the wallet, m_Level, the widgets and the stored values. Two tests open a second scene
// on the same prefs file to see what a later start makes of the levels saved there.
TEST(UpgradeBtnBaseTest, APriceOf1500ShowsInShortFormAndBuyingPassesTheNextValueOn) {
  UpgradeTestScene scene;
  scene.wallet->Coin(2000.0f);
  std::vector<float> speeds;
  scene.Frames(1);
  scene.speed.button->AddListener([&](float value) { speeds.push_back(value); });
  // AddListener passes the current value on at once, so the listener has 1.0 from level 0 before
  // anything is bought.
  EXPECT_EQ(speeds, (std::vector<float>{1.0f}));
  EXPECT_EQ(scene.speed.price->text, "1.5K");
  EXPECT_TRUE(scene.speed.btn->Interactable());
  EXPECT_FLOAT_EQ(scene.speed.fill->FillAmount(), 0.0f);

  scene.speed.btn->onClick.Invoke();
  // The price comes from the entry being left: 2000 - 1500 = 500. The label then moves on to entry
  // 1, which also happens to cost 500.
  EXPECT_EQ(scene.wallet->Coin(), 500.0f);
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 1);
  EXPECT_EQ(speeds, (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(game::DataStorage::GetInt(game::NameCode::PlayerSpeedLevel), 1);
  EXPECT_EQ(scene.speed.price->text, "500");
  // Three entries are two steps apart, so level 1 fills 1 / 2 of the bar, not 1 / 3.
  EXPECT_FLOAT_EQ(scene.speed.fill->FillAmount(), 0.5f);
  EXPECT_TRUE(scene.log.Contains("更新PlayerSpeed   数据 = 2"));
}

TEST(UpgradeBtnBaseTest, AClickTheBalanceDoesNotCoverBuysNothing) {
  UpgradeTestScene scene;
  scene.wallet->Coin(1000.0f);
  scene.Frames(1);
  EXPECT_FALSE(scene.speed.btn->Interactable());
  scene.speed.button->OnClick();  // as if the button had been left clickable
  // OnClick checks the balance itself and does not rely on the button's state: 1000 is less than
  // 1500, so level and coins both stay.
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 0);
  EXPECT_EQ(scene.wallet->Coin(), 1000.0f);

  scene.wallet->Coin(1500.0f);  // the balance announcement refreshes the button
  // A balance exactly equal to the price is enough.
  EXPECT_TRUE(scene.speed.btn->Interactable());
}

TEST(UpgradeBtnBaseTest, AtTheLastEntryMaxIsShownAndTheButtonCannotBuy) {
  UpgradeTestScene scene;
  scene.wallet->Coin(5000.0f);
  scene.Frames(1);
  EXPECT_FALSE(UpgradeTestScene::Shown(scene.speed.max));
  scene.speed.button->OnClick();
  scene.speed.button->OnClick();
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 2);
  // Two buys cost 1500 + 500, leaving 5000 - 2000 = 3000.
  EXPECT_EQ(scene.wallet->Coin(), 3000.0f);
  EXPECT_TRUE(UpgradeTestScene::Shown(scene.speed.max));
  EXPECT_FALSE(UpgradeTestScene::Shown(scene.speed.price));
  EXPECT_FALSE(scene.speed.btn->Interactable());
  EXPECT_FLOAT_EQ(scene.speed.fill->FillAmount(), 1.0f);

  // The last entry has a price of 0, so the balance check alone would let this click through to
  // level 3, past the table. Coins would not show it; the level does.
  scene.speed.button->OnClick();
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 2);
  EXPECT_EQ(scene.wallet->Coin(), 3000.0f);
}

TEST(UpgradeBtnBaseTest, AFreeLevelRefreshesTheButtonSoItCannotPassTheLast) {
  UpgradeTestScene scene;
  scene.Frames(1);  // balance 0: only the free level can be bought
  EXPECT_TRUE(scene.income.btn->Interactable());
  scene.income.btn->onClick.Invoke();
  EXPECT_EQ(scene.income.button->m_Level->Value(), 1);
  // The price was 0 and the balance stays at 0, so the buy has to update label and button without
  // any change in coins.
  EXPECT_TRUE(UpgradeTestScene::Shown(scene.income.max));
  EXPECT_FALSE(scene.income.btn->Interactable());
  scene.income.button->OnClick();
  EXPECT_EQ(scene.income.button->m_Level->Value(), 1);
}

TEST(UpgradeBtnBaseTest, ASingleLevelTrackShowsAFullBarAndMax) {
  UpgradeTestScene scene;
  scene.Frames(1);
  // With one entry the last index is 0, so level over last index would be 0 / 0; the bar has to
  // read full instead.
  EXPECT_FLOAT_EQ(scene.capacity.fill->FillAmount(), 1.0f);
  EXPECT_TRUE(UpgradeTestScene::Shown(scene.capacity.max));
  EXPECT_FALSE(scene.capacity.btn->Interactable());
}

TEST(UpgradeBtnBaseTest, AButtonHiddenAndShownAgainKeepsRefreshing) {
  UpgradeTestScene scene;
  scene.Frames(1);
  EXPECT_FALSE(scene.speed.btn->Interactable());
  engine::Node& node = scene.speed.button->GetNode();
  node.SetActive(false);
  // The balance changes while the node is inactive, so the button must read it afresh when shown.
  scene.wallet->Coin(2000.0f);
  node.SetActive(true);
  EXPECT_TRUE(scene.speed.btn->Interactable()) << "refreshed when shown";
  scene.wallet->Coin(10.0f);
  EXPECT_FALSE(scene.speed.btn->Interactable()) << "listens for refreshes again";
}

TEST(UpgradeBtnBaseTest, HidingDropsTheRunTimeListeners) {
  UpgradeTestScene scene;
  scene.Frames(1);
  int calls = 0;
  scene.speed.button->AddListener([&](float) { ++calls; });
  scene.speed.button->GetNode().SetActive(false);
  EXPECT_TRUE(scene.speed.button->UpgradeAction.empty());
  scene.speed.button->GetNode().SetActive(true);
  // The one call is AddListener's own. Showing the node does not bring the listener back, so a
  // caller has to add it again after a hide.
  EXPECT_EQ(calls, 1);
}

TEST(UpgradeBtnBaseTest, AStoredLevelPastTheTablesReadsAsTheLastEntry) {
  storage_test::TempDir prefsDir;
  {
    // The inner block ends this scene before the next one opens the same file.
    UpgradeTestScene first(kTables, prefsDir / "prefs.db");
    game::DataStorage::SaveInt(game::NameCode::PlayerSpeedLevel, 9);
  }
  UpgradeTestScene scene(kTables, prefsDir / "prefs.db");
  std::vector<float> speeds;
  scene.Frames(1);
  scene.speed.button->AddListener([&](float value) { speeds.push_back(value); });
  // Level 9 is read as index 2, the last of three entries, whose value is 3.0.
  EXPECT_EQ(speeds, (std::vector<float>{3.0f}));
  EXPECT_TRUE(UpgradeTestScene::Shown(scene.speed.max));
  scene.speed.button->OnClick();
  // Only the table lookup is limited: m_Level keeps the stored 9, and the click neither raises it
  // nor lowers it to 2.
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 9);
}

TEST(UpgradeBtnBaseTest, WithoutTheDataAssetTheButtonsReportAndDoNothing) {
  UpgradeTestScene scene(nullptr);
  scene.wallet->Coin(5000.0f);
  scene.Frames(1);
  EXPECT_TRUE(scene.log.Contains("PlayerSpeed获取数据为空！", engine::LogLevel::Error));
  EXPECT_FALSE(scene.speed.button->m_DataMessages);
  // With a table this listener would be called immediately; without one it must not run at all.
  scene.speed.button->AddListener([](float) { ADD_FAILURE() << "no value to pass on"; });
  scene.speed.btn->onClick.Invoke();
  // The event drives a refresh, which has to cope with having no entries to read.
  engine::EventBus::Current().Send<game::UpdateAllUIEvent>();
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 0);
  EXPECT_EQ(scene.wallet->Coin(), 5000.0f);
}

TEST(UpgradeBtnBaseTest, ClearDataPutsTheTrackBackToLevelZero) {
  UpgradeTestScene scene;
  scene.wallet->Coin(2000.0f);
  scene.Frames(1);
  scene.speed.button->OnClick();
  ASSERT_EQ(scene.speed.button->m_Level->Value(), 1);
  scene.controller->ClearData();
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 0);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(game::DataStorage::GetInt(game::NameCode::PlayerSpeedLevel, -1), 0);
  // No frame runs after ClearData, so the label must already be back at the first price.
  EXPECT_EQ(scene.speed.price->text, "1.5K");
}

TEST(UpgradeControllerTest, LevelsAndListsAreHandedOutByTrack) {
  UpgradeTestScene scene;
  EXPECT_EQ(scene.controller->GetUpgradeBtn(game::UpgradeType::PlayerIncome), scene.income.button);
  auto list =
      scene.controller->GetDataMessage(game::UpgradeKind::Player, game::UpgradeType::PlayerSpeed);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 3u);
  // A kind the controller does not know gives null, not the player's track.
  EXPECT_EQ(
      scene.controller->GetLevel(static_cast<game::UpgradeKind>(7), game::UpgradeType::PlayerSpeed),
      nullptr);
  EXPECT_FALSE(scene.controller->GetDataMessage(static_cast<game::UpgradeKind>(7),
                                                game::UpgradeType::PlayerSpeed));
}

TEST(UpgradeControllerTest, RestartingKeepsTheThreeLevels) {
  storage_test::TempDir prefsDir;
  {
    UpgradeTestScene scene(kTables, prefsDir / "prefs.db");
    scene.wallet->Coin(2000.0f);
    scene.Frames(1);
    scene.speed.button->OnClick();
    scene.income.button->OnClick();
  }
  UpgradeTestScene scene(kTables, prefsDir / "prefs.db");
  scene.Frames(1);
  EXPECT_EQ(scene.speed.button->m_Level->Value(), 1);
  // Capacity was never bought, so a level saved under the wrong track's key would show up here.
  EXPECT_EQ(scene.capacity.button->m_Level->Value(), 0);
  EXPECT_EQ(scene.income.button->m_Level->Value(), 1);
}

}  // namespace
}  // namespace upgradetest
