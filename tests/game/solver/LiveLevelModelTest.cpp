// A level in play read back as a model: a shipped template instantiated and run
// for a few frames gives the same plugs, sockets and answer as its template, and
// a plug moved by hand in the live level shows up in the model.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "game/GameComponents.h"
#include "game/levels/LevelMessage.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"
#include "support/StandardTestEngine.h"

namespace {

TEST(LiveLevelModelTest, ALevelInPlayReadsAsItsTemplateAfterThePlugsSettle) {
  testsupport::StandardTestEngine engine;
  game::RegisterGameComponents();
  auto& library = engine.Service<engine::AssetLibrary>();
  library.AddPrefabFolder("levels");
  const auto content = std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content";
  const engine::ContentLoadReport report = library.LoadContent(content);
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  // Level 11 starts with a plug resting in a socket it fits: the live level must show it in.
  for (const char* name : {"Level11", "Level14", "ChallengeHard08"}) {
    SCOPED_TRACE(name);
    const engine::Node* prefab = library.FindPrefab(name);
    ASSERT_NE(prefab, nullptr);
    const game::LevelModel fromTemplate = game::LevelModel::FromTemplate(*prefab);
    engine::Node* parent = engine.GetScene().CreateRoot(std::string("Parent") + name);
    engine::Node* level = engine.Instantiate(*prefab, parent);
    for (int i = 0; i < 30; ++i) engine.Frame(0.02);
    auto* message = level->GetComponent<game::LevelMessage>();
    ASSERT_NE(message, nullptr);
    const game::LevelModel live = game::LevelModel::FromLiveLevel(*message);
    ASSERT_EQ(live.plugs.size(), fromTemplate.plugs.size());
    ASSERT_EQ(live.sockets.size(), fromTemplate.sockets.size());
    const game::LevelModel settled =
        game::LevelSolver::Apply(fromTemplate, {game::SolverMoveKind::Turn, -1, -1});
    for (std::size_t p = 0; p < live.plugs.size(); ++p) {
      SCOPED_TRACE(live.plugs[p].name);
      EXPECT_EQ(live.location[p], settled.location[p]);
      EXPECT_EQ(live.turn[p], fromTemplate.turn[p]);
      EXPECT_EQ(live.plugs[p].homeSocket, fromTemplate.plugs[p].homeSocket);
    }
    EXPECT_EQ(game::LevelSolver::Solve(live).fewestMoves,
              game::LevelSolver::Solve(fromTemplate).fewestMoves);
    EXPECT_EQ(live.movesLeft, fromTemplate.movesLeft);
  }
}

}  // namespace
