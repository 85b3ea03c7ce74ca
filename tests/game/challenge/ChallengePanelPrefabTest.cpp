// The challenge panel's prefab loads through the content loader and carries
// every child path the panel and its level buttons look up.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/GameComponents.h"
#include "game/challenge/ChallengePanel.h"
#include "support/StandardTestEngine.h"

namespace {

TEST(ChallengePanelPrefabTest, LoadsAndTheFirstShowFindsEveryPartAndMakesTheButtons) {
  testsupport::StandardTestEngine engine;
  // Listening starts before loading, so messages from the load, the copy and the first show are
  // all caught.
  engine::LogCapture log{engine.log};
  // The component types are registered first, so that the loader can create the ones the prefab
  // names.
  game::RegisterGameComponents();
  auto& library = engine.Service<engine::AssetLibrary>();
  const auto content = std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content";
  const engine::ContentLoadReport report = library.LoadContent(content);
  // The streamed part is evaluated only when the assertion fails, so front() is not called on an
  // empty error list after a good load.
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  const engine::Node* prefab = library.FindPrefab("ChallengePanel");
  ASSERT_NE(prefab, nullptr);

  engine::Node* ui = engine.GetScene().CreateRoot("UI");
  ui->AddComponent<engine::Canvas>();
  engine::Node* copy = engine.Instantiate(*prefab, ui);
  auto* panel = copy->GetComponent<game::ChallengePanel>();
  ASSERT_NE(panel, nullptr);
  // The copy must start inactive, and Show is what activates it.
  EXPECT_FALSE(copy->ActiveSelf());
  panel->Show();
  engine.Frame(0.02);
  engine.Frame(0.02);
  // A part that is not found is logged with the component's name, so silence from these three
  // means every lookup succeeded.
  EXPECT_FALSE(log.ContainsFragment("ChallengePanel on"));
  EXPECT_FALSE(log.ContainsFragment("ChanModeLevelBtn on"));
  EXPECT_FALSE(log.ContainsFragment("ChanMode_Hard_LevelBtn on"));
  EXPECT_TRUE(panel->Body_Normal->ActiveSelf());
  EXPECT_FALSE(panel->Body_Hard->ActiveSelf());
  EXPECT_FALSE(panel->AddLifePanel->ActiveSelf());
  EXPECT_FALSE(panel->EasyBtnTemplate->ActiveSelf());
}

}  // namespace
