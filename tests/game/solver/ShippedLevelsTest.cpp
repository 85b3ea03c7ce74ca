// Every shipped level read from its template through the game's loader and solved:
// a limit is never below the fewest moves, a Step limit leaves at most the margin
// its list allows, and a level without a limit can be won.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "game/GameComponents.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"
#include "support/StandardTestEngine.h"

namespace {

// Spare moves a Step limit may leave above the fewest that win. Normal levels and easy
// challenges forgive one wasted move so that a player learning the rule is not punished at
// once; hard challenges and boss levels are priced as tests of precision and forgive none.
const std::map<std::string, int>& MarginByList() {
  static const std::map<std::string, int> margins = {
      {"Level", 1}, {"ChallengeEasy", 1}, {"ChallengeHard", 0}, {"Boss", 0}};
  return margins;
}

// Levels that forgive more than their list: the opening of the second band (17 to 27), where
// strips and decoys arrive and a player still finds the rule by trying, and the breathers that
// follow the hardest levels of the later bands (31, 33, 36, 38).
const std::map<std::string, int>& MarginByLevel() {
  static const std::map<std::string, int> margins = {
      {"Level17", 2}, {"Level18", 2}, {"Level19", 2}, {"Level20", 3}, {"Level21", 2},
      {"Level22", 2}, {"Level24", 2}, {"Level25", 2}, {"Level26", 2}, {"Level27", 3},
      {"Level31", 2}, {"Level32", 2}, {"Level33", 2}, {"Level36", 2}, {"Level38", 2}};
  return margins;
}

int MarginOf(const std::string& name, int listMargin) {
  const auto own = MarginByLevel().find(name);
  return own == MarginByLevel().end() ? listMargin : own->second;
}

std::string ListOf(const std::string& name) {
  std::string list = name;
  while (!list.empty() && std::isdigit(static_cast<unsigned char>(list.back()))) list.pop_back();
  return list;
}

TEST(ShippedLevelsTest, EveryLimitIsAtLeastTheFewestMovesAndWithinItsMargin) {
  testsupport::StandardTestEngine engine;
  game::RegisterGameComponents();
  auto& library = engine.Service<engine::AssetLibrary>();
  library.AddPrefabFolder("levels");
  const auto content = std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content";
  const engine::ContentLoadReport report = library.LoadContent(content);
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  int levels = 0;
  for (const std::string& name : library.PrefabNames()) {
    const auto margin = MarginByList().find(ListOf(name));
    if (margin == MarginByList().end() || name.size() != margin->first.size() + 2) continue;
    SCOPED_TRACE(name);
    ++levels;
    const engine::Node* prefab = library.FindPrefab(name);
    ASSERT_NE(prefab, nullptr);
    const game::LevelModel model = game::LevelModel::FromTemplate(*prefab);
    const game::SolverResult result = game::LevelSolver::Solve(model);
    ASSERT_TRUE(result.complete) << "the search gave up after " << result.statesVisited;
    ASSERT_TRUE(result.solvable) << "no sequence of moves wins this level";
    if (!model.hasLimit) continue;
    EXPECT_GE(model.movesLeft, result.fewestMoves) << "the limit is below the fewest moves";
    EXPECT_LE(model.movesLeft, result.fewestMoves + MarginOf(name, margin->second))
        << "the limit leaves more spare moves than its list allows";
  }
  EXPECT_GE(levels, 43) << "the normal, challenge and boss levels were not all found";
}

}  // namespace
