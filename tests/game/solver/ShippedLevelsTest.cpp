// Every shipped level read from its template through the game's loader and solved:
// a limit is never below the fewest moves, a Step limit leaves at most the margin
// its list allows, and a level without a limit can be won.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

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

// How many levels each list ships, numbered from 01 without gaps: a list lost from the
// content, or a level dropped from the middle of one, fails here rather than passing
// with fewer levels proven.
const std::map<std::string, int>& ShippedByList() {
  static const std::map<std::string, int> counts = {
      {"Level", 40}, {"ChallengeEasy", 12}, {"ChallengeHard", 12}, {"Boss", 3}};
  return counts;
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
  std::map<std::string, std::vector<int>> numbersByList;
  for (const std::string& name : library.PrefabNames()) {
    const auto margin = MarginByList().find(ListOf(name));
    if (margin == MarginByList().end() || name.size() != margin->first.size() + 2) continue;
    SCOPED_TRACE(name);
    numbersByList[margin->first].push_back(std::stoi(name.substr(margin->first.size())));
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
  for (const auto& [list, count] : ShippedByList()) {
    std::vector<int> numbers = numbersByList[list];
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> wanted(static_cast<std::size_t>(count));
    std::iota(wanted.begin(), wanted.end(), 1);
    EXPECT_EQ(numbers, wanted) << "the " << list << " list does not ship levels 01 to " << count;
  }
}

}  // namespace
