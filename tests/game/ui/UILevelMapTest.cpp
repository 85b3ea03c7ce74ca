// The level map's prefab loads through the content loader; opened, it lists the levels
// reached with the stars stored for each, the player's own level marked and starless.

#include "game/ui/UILevelMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/levels/LevelManager.h"
#include "support/StandardTestEngine.h"

namespace {

// Gives the alpha of one star's picture, with levels and stars counted from 1 as in the node
// names. A missing node or picture gives -1, which no real alpha equals, so it cannot pass for a
// lit star.
float StarAlpha(const engine::Node& panel, int level, int star) {
  const engine::Node* node = panel.Find("Body/Viewport/Content/Level" + std::to_string(level) +
                                        "/Stars/Star" + std::to_string(star));
  const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
  return image ? image->GetColor().a : -1.0f;
}

TEST(UILevelMapTest, ListsTheLevelsReachedWithTheirStoredStars) {
  testsupport::StandardTestEngine engine;
  engine::LogCapture log{engine.log};
  game::RegisterGameComponents();
  auto& library = engine.Service<engine::AssetLibrary>();
  const auto content = std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content";
  const engine::ContentLoadReport report = library.LoadContent(content);
  // The message is only built when the check fails, so `front()` is not called on the empty list
  // of a good load.
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  const engine::Node* prefab = library.FindPrefab("LevelMapPanel");
  ASSERT_NE(prefab, nullptr);

  auto& prefs = engine::PrefsStore::Current();
  // Level 4 is the player's own. Of the levels before it, 1 has three stars, 2 has one, and 3 has
  // no stored entry at all, as in progress saved without stars.
  prefs.SetInt("LevelNum", 4);
  prefs.SetInt("PlayerPref_NormalMaxLevel", 4);
  prefs.SetInt("LevelStars1", 3);
  prefs.SetInt("LevelStars2", 1);
  engine.GetScene().CreateRoot("LevelManager")->AddComponent<game::LevelManager>();
  engine::Node* ui = engine.GetScene().CreateRoot("UI");
  ui->AddComponent<engine::Canvas>();
  engine::Node* copy = engine.Instantiate(*prefab, ui);
  auto* map = copy->GetComponent<game::UILevelMap>();
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(copy->ActiveSelf()) << "the map starts closed";
  map->Show();
  engine.Frame(0.02);
  // The capture has been open since before the content was loaded, so this covers loading, copying
  // the prefab and opening the map.
  EXPECT_FALSE(log.ContainsFragment("UILevelMap on"));
  EXPECT_EQ(map->ListedLevels(), 4);
  EXPECT_EQ(StarAlpha(*copy, 1, 1), 1.0f);
  EXPECT_EQ(StarAlpha(*copy, 1, 3), 1.0f);
  EXPECT_EQ(StarAlpha(*copy, 2, 1), 1.0f);
  EXPECT_LT(StarAlpha(*copy, 2, 2), 1.0f);
  EXPECT_LT(StarAlpha(*copy, 3, 1), 1.0f) << "won before stars were kept: none lit";
  const engine::Node* own = copy->Find("Body/Viewport/Content/Level4/Stars");
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->ActiveSelf()) << "the player's own level has no stars yet";

  // Reopened after another win, the list grows and keeps its entries.
  map->Hide();
  prefs.SetInt("PlayerPref_NormalMaxLevel", 6);
  map->Show();
  // Only the stored maximum changed, from 4 to 6, while LevelNum stayed at 4; the list is expected
  // to grow by one entry, to 5. No frame runs after Show, so the list has to be rebuilt within
  // that call.
  EXPECT_EQ(map->ListedLevels(), 5);
  EXPECT_TRUE(copy->Find("Body/Viewport/Content/Level5")->ActiveSelf());
}

}  // namespace
