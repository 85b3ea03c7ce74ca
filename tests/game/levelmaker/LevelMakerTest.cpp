// The level maker with the game's own loader and solver: a seed gives the same
// level byte for byte (pinned, so a change to what seeds make is seen and gets
// a new generator version), every kept level is won within its limit, the limit
// is the fewest moves plus the difficulty's margin, and nothing trivial for its
// difficulty is kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "game/GameComponents.h"
#include "game/levelmaker/LevelCode.h"
#include "game/levelmaker/LevelMaker.h"
#include "game/made/TemplateProver.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"
#include "support/StandardTestEngine.h"

namespace {

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

class LevelMakerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine_ = new testsupport::StandardTestEngine();
    game::RegisterGameComponents();
    auto& library = engine_->Service<engine::AssetLibrary>();
    library.AddPrefabFolder("levels");
    const auto content = std::filesystem::path(PLUGS_TEST_DATA_DIR) / ".." / ".." / "content";
    const engine::ContentLoadReport report = library.LoadContent(content);
    ASSERT_TRUE(report.Ok()) << report.errors.front();
  }
  static void TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
  }
  static engine::AssetLibrary& Library() { return engine_->Service<engine::AssetLibrary>(); }

  static testsupport::StandardTestEngine* engine_;
};

testsupport::StandardTestEngine* LevelMakerTest::engine_ = nullptr;

TEST_F(LevelMakerTest, ASeedGivesTheSameLevelByteForByte) {
  game::TemplateProver prover(nullptr, Library());
  const game::MadeLevel first =
      game::LevelMaker::Make(424242, game::LevelDifficulty::Normal, prover);
  const game::MadeLevel again =
      game::LevelMaker::Make(424242, game::LevelDifficulty::Normal, prover);
  ASSERT_TRUE(first.made) << first.problem;
  EXPECT_EQ(first.templateText, again.templateText);
  EXPECT_EQ(first.code, again.code);
  const game::MadeLevel other =
      game::LevelMaker::Make(424243, game::LevelDifficulty::Normal, prover);
  ASSERT_TRUE(other.made) << other.problem;
  EXPECT_NE(first.templateText, other.templateText);
}

TEST_F(LevelMakerTest, WhatASeedMakesIsPinned) {
  // A change here changes the level of every code already given out: raise
  // LevelMaker::kVersion with it and record the new fingerprints.
  struct Case {
    std::uint32_t seed;
    game::LevelDifficulty difficulty;
    std::uint64_t fingerprint;
  } const cases[] = {
      {1, game::LevelDifficulty::Easy, 1263954993427811138ull},
      {1, game::LevelDifficulty::Normal, 9064279510768034893ull},
      {1, game::LevelDifficulty::Hard, 14143785020104607080ull},
      // The daily level of 2027-01-02 (DailyPuzzleTest pins its code).
      {675535123u, game::LevelDifficulty::Normal, 4957044907305210399ull},
  };
  game::TemplateProver prover(nullptr, Library());
  for (const Case& c : cases) {
    const game::MadeLevel level = game::LevelMaker::Make(c.seed, c.difficulty, prover);
    SCOPED_TRACE(level.code);
    ASSERT_TRUE(level.made) << level.problem;
    EXPECT_EQ(Fnv1a(level.templateText), c.fingerprint);
  }
}

TEST_F(LevelMakerTest, KeptLevelsAreWonWithinTheirLimitAndNotTrivial) {
  game::TemplateProver prover(nullptr, Library());
  for (game::LevelDifficulty difficulty : game::LevelDifficulties::kAll) {
    const game::LevelRecipe recipe = game::LevelDifficulties::Recipe(difficulty);
    for (std::uint32_t seed = 100; seed < 110; ++seed) {
      const game::MadeLevel level = game::LevelMaker::Make(seed, difficulty, prover);
      SCOPED_TRACE(level.code);
      ASSERT_TRUE(level.made) << level.problem;
      const auto reading = game::LevelCode::Read(level.code, game::LevelMaker::kVersion);
      ASSERT_TRUE(reading.value) << reading.problem;
      EXPECT_EQ(reading.value->seed, seed);
      EXPECT_EQ(reading.value->difficulty, difficulty);
      // The kept template itself, read again by the loader, is won within its limit.
      engine::SceneLoader loader(nullptr, Library());
      const auto loaded = loader.LoadPrefabText(level.templateText, level.name, level.name);
      ASSERT_TRUE(loaded) << loaded.error;
      const game::LevelModel model = game::LevelModel::FromTemplate(*loaded.prefab);
      ASSERT_TRUE(model.hasLimit);
      const game::SolverResult result = game::LevelSolver::Solve(model);
      ASSERT_TRUE(result.solvable);
      EXPECT_EQ(result.fewestMoves, level.proof.fewestMoves);
      EXPECT_EQ(model.movesLeft, result.fewestMoves + recipe.margin);
      EXPECT_GE(result.fewestMoves, recipe.fewestMovesAtLeast);
      EXPECT_LE(level.proof.winningFirstMoves, recipe.winningFirstMovesAtMost);
      EXPECT_GE(static_cast<int>(level.source.plugs.size()), recipe.fewestPlugs);
      EXPECT_LE(static_cast<int>(level.source.plugs.size()), recipe.mostPlugs);
    }
  }
}

}  // namespace
