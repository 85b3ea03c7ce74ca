// The level maker: a thousand seeds per difficulty, each made (layouts drawn,
// expanded, read by the game's loader and solved until one is kept), its kept
// template read again and its solution played on the solver's model to a win.
// Reports the median and the slowest time per level beside the mean.
// Goal: a median of at most 50 ms per level.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/standard/StandardEngine.h"
#include "game/levelmaker/LevelMaker.h"
#include "game/made/TemplateProver.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"

namespace {

engine::Engine& ContentEngine() {
  static engine::Engine* engine = [] {
    auto* e = new engine::Engine();
    engine::StandardEngine::Install(*e);
    e->log.SetEnabled(false);
    const std::filesystem::path content(PLUGS_CONTENT_DIR);
    std::string error;
    app::GameContent::Load(*e, content, content / "scenes" / "main.json", error);
    return e;
  }();
  return *engine;
}

// Whether the kept template, read again, is won by its own solution within its limit.
bool WonByItsSolution(engine::Engine& engine, const game::MadeLevel& made) {
  engine::AssetLibrary& library = engine.Service<engine::AssetLibrary>();
  engine::SceneLoader loader(&engine, library);
  const auto loaded = loader.LoadPrefabText(made.templateText, made.name, made.name);
  if (!loaded) return false;
  game::LevelModel model = game::LevelModel::FromTemplate(*loaded.prefab);
  const game::SolverResult result = game::LevelSolver::Solve(model);
  if (!result.solvable || result.fewestMoves > model.movesLeft) return false;
  for (const game::SolverMove& move : result.moves) model = game::LevelSolver::Apply(model, move);
  return game::LevelSolver::IsWon(model);
}

void BM_MakeLevels(benchmark::State& state) {
  const auto difficulty = static_cast<game::LevelDifficulty>(state.range(0));
  const int seeds = static_cast<int>(state.range(1));
  engine::Engine& engine = ContentEngine();
  game::TemplateProver prover(&engine, engine.Service<engine::AssetLibrary>());
  std::vector<double> millis;
  int failed = 0;
  for (auto _ : state) {
    millis.clear();
    failed = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const auto start = std::chrono::steady_clock::now();
      const game::MadeLevel made =
          game::LevelMaker::Make(static_cast<std::uint32_t>(seed), difficulty, prover);
      millis.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      state.PauseTiming();
      if (!made.made || !WonByItsSolution(engine, made)) ++failed;
      state.ResumeTiming();
    }
  }
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["p90_ms"] = millis[millis.size() * 9 / 10];
  state.counters["max_ms"] = millis.back();
  state.counters["not_won"] = failed;
  if (failed) state.SkipWithError("a seed gave no level its solution wins");
}
BENCHMARK(BM_MakeLevels)
    ->ArgNames({"difficulty", "seeds"})
    ->Args({0, 1000})
    ->Args({1, 1000})
    ->Args({2, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
