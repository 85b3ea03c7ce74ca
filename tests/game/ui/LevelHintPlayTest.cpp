#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "UiTestScene.h"
#include "engine/assets/AssetLibrary.h"
#include "game/GameComponents.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/PlugTestScene.h"
#include "game/ui/LevelHint.h"

// The hint on shipped levels played by pointer: after a wasted move, pressing
// the hint and doing what it shows, again and again, wins the level, each hint
// paid once and hidden by the next press on a plug. Where the wasted move left
// no win within the moves remaining, the hint says so and takes nothing.

namespace {

using engine::Node;
using engine::Vec3;
using game::LevelHint;
using game::PlugState;

class LevelHintPlayTest : public plugtest::PlugTestScene {
 protected:
  static constexpr float kCoins = 1000.0f;

  LevelHintPlayTest() {
    game::RegisterGameComponents();
    auto& library = engine.Service<engine::AssetLibrary>();
    library.AddPrefabFolder("levels");
    const auto content = std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content";
    const engine::ContentLoadReport report = library.LoadContent(content);
    contentLoaded = report.Ok();
    Node* managers = engine.GetScene().CreateRoot("Managers");
    levels = managers->AddComponent<game::LevelManager>();
    wallet = managers->AddComponent<uitest::StandInCoinManager>();
    Node* hudRoot = engine.GetScene().AddRoot(uitest::BuildHudTree());
    hud = hudRoot->GetComponent<game::UILevelPanel>();
    hint = hudRoot->GetComponent<LevelHint>();
  }

  /// Puts a shipped level in play as the level manager would and lets its plugs settle.
  game::LevelMessage* Load(const std::string& name) {
    const Node* prefab = engine.Service<engine::AssetLibrary>().FindPrefab(name);
    if (!prefab) return nullptr;
    Node* parent = engine.GetScene().CreateRoot("LevelParent" + name);
    Node* played = engine.Instantiate(*prefab, parent);
    Seconds(0.6f);
    auto* message = played->GetComponent<game::LevelMessage>();
    levels->currentLevel = played;
    levels->levelMessage = message;
    levels->levelNum = 5;
    return message;
  }

  /// Does what the hint on screen shows: its taps, then the drag to where the hand points.
  void Follow(const LevelHint::Answer& shown) {
    Node* plug = &shown.plug->GetNode();
    for (int i = 0; i < shown.hint.turns; ++i) {
      Tap(plug);
      Seconds(0.6f);
    }
    if (shown.hint.socket < 0 && !shown.hint.sendHome) return;
    // A held plug rides ahead of the pointer; a plug sent home is let go where the hand
    // points, away from every socket.
    const Vec3 lead(0.0f, 0.0f, shown.hint.sendHome ? 0.0f : shown.plug->offsetZ);
    Press(plug);
    engine.input.SetPointerPosition(ScreenOf(shown.to - lead));
    Seconds(1.5f);
    Release();
    Seconds(1.0f);
  }

  static bool AllOn(const game::LevelMessage& level) {
    for (const game::PlugCtrl* plug : level.GetNode().GetComponentsInChildren<game::PlugCtrl>(true))
      if (plug->plugState != PlugState::On) return false;
    return true;
  }

  bool contentLoaded = false;
  game::LevelManager* levels = nullptr;
  uitest::StandInCoinManager* wallet = nullptr;
  game::UILevelPanel* hud = nullptr;
  LevelHint* hint = nullptr;
};

struct HintedLevel {
  std::string level;
  /// The plug the player wastes a tap on before asking.
  std::string tapped;
  friend void PrintTo(const HintedLevel& c, std::ostream* os) { *os << c.level; }
};

std::string LevelName(const ::testing::TestParamInfo<HintedLevel>& c) {
  return c.param.level;
}

class HintedLevelCases : public LevelHintPlayTest,
                         public ::testing::WithParamInterface<HintedLevel> {};

TEST_P(HintedLevelCases, FollowingEveryHintAfterAWastedTapWins) {
  ASSERT_TRUE(contentLoaded);
  game::LevelMessage* message = Load(GetParam().level);
  ASSERT_NE(message, nullptr);
  // Room for the wasted tap and what it costs to undo by turning on.
  message->levelData.step = 40;
  Node* tapped = message->GetNode().Find("PlugManager/" + GetParam().tapped);
  ASSERT_NE(tapped, nullptr);
  Tap(tapped);
  Seconds(0.6f);
  wallet->Coin(kCoins);

  int hints = 0;
  while (!AllOn(*message) && hints < 20) {
    SCOPED_TRACE("hint " + std::to_string(hints + 1));
    hud->OnHintClick();
    ASSERT_TRUE(hint->IsShowing()) << hint->hintText->text;
    ++hints;
    EXPECT_EQ(wallet->Coin(), kCoins - static_cast<float>(hints * hud->hintModel.Cost));
    EXPECT_TRUE(hint->hintText->GetNode().ActiveSelf());
    hud->OnHintClick();  // pressed again while it shows: nothing more to pay
    EXPECT_EQ(wallet->Coin(), kCoins - static_cast<float>(hints * hud->hintModel.Cost));
    const LevelHint::Answer shown = hint->Shown();
    ASSERT_TRUE(shown.plug);
    Follow(shown);
    EXPECT_FALSE(hint->IsShowing()) << "the press on the plug leaves the hint on screen";
    EXPECT_FALSE(hint->hintText->GetNode().ActiveSelf());
  }
  EXPECT_TRUE(AllOn(*message)) << "the hints did not lead to a win after " << hints;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, HintedLevelCases,
                         ::testing::Values(HintedLevel{"Level04", "Plug1"},
                                           HintedLevel{"Level10", "Plug2"},
                                           HintedLevel{"Level12", "Plug2"},
                                           HintedLevel{"Level14", "Plug1"}),
                         LevelName);

TEST_F(LevelHintPlayTest, NoWinLeftWithinTheLimitIsToldAndCostsNothing) {
  ASSERT_TRUE(contentLoaded);
  game::LevelMessage* message = Load("Level04");
  ASSERT_NE(message, nullptr);
  // A three-pin plug turned a quarter needs three more taps: four moves are too few now.
  Tap(message->GetNode().Find("PlugManager/Plug1"));
  Seconds(0.6f);
  ASSERT_EQ(hint->Find().lookup, LevelHint::Lookup::NoWin);
  wallet->Coin(kCoins);
  hud->OnHintClick();
  EXPECT_EQ(wallet->Coin(), kCoins);
  EXPECT_FALSE(hint->IsShowing());
  EXPECT_TRUE(hint->IsShowingNoWin());
  EXPECT_EQ(hint->hintText->text, hint->noWinText);
  EXPECT_TRUE(hint->hintText->GetNode().ActiveSelf());
  // The next press on a plug takes the line away.
  Tap(message->GetNode().Find("PlugManager/Plug2"));
  EXPECT_FALSE(hint->IsShowingNoWin());
  EXPECT_FALSE(hint->hintText->GetNode().ActiveSelf());
}

}  // namespace
