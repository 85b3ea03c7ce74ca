// The level solver on the largest shipped level (most plugs, then most sockets):
// a whole solve from the start, and the next-move query a hint makes from the
// middle of an optimal game.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/standard/StandardEngine.h"
#include "game/levels/LevelManager.h"
#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"

namespace {

// The largest level of every list the level manager holds, read once.
const std::optional<game::LevelModel>& LargestLevel() {
  static const std::optional<game::LevelModel> largest = [] {
    std::optional<game::LevelModel> best;
    engine::Engine e;
    engine::StandardEngine::Install(e);
    e.log.SetEnabled(false);
    const std::filesystem::path content(PLUGS_CONTENT_DIR);
    std::string error;
    if (!app::GameContent::Load(e, content, content / "scenes" / "main.json", error)) return best;
    game::LevelManager* levels = game::LevelManager::Instance();
    if (!levels) return best;
    for (const auto* list : {&levels->levels, &levels->challengeEasyLevelRes,
                             &levels->challengeHardLevelRes, &levels->bossLevelRes})
      for (const auto& level : *list) {
        const engine::Node* prefab = level.Get();
        if (!prefab) continue;
        game::LevelModel model = game::LevelModel::FromTemplate(*prefab);
        if (!best || model.plugs.size() > best->plugs.size() ||
            (model.plugs.size() == best->plugs.size() &&
             model.sockets.size() > best->sockets.size()))
          best = std::move(model);
      }
    return best;
  }();
  return largest;
}

// Goal: at most 100 ms for the largest level.
void BM_SolveLargestLevel(benchmark::State& state) {
  const auto& model = LargestLevel();
  if (!model) {
    state.SkipWithError("the game content did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(game::LevelSolver::Solve(*model));
  state.SetLabel(model->name);
}
BENCHMARK(BM_SolveLargestLevel)->Unit(benchmark::kMillisecond);

// Goal: at most 5 ms for a hint halfway through an optimal game of the largest level.
void BM_HintFromMidLevel(benchmark::State& state) {
  const auto& model = LargestLevel();
  if (!model) {
    state.SkipWithError("the game content did not load");
    return;
  }
  const game::SolverResult full = game::LevelSolver::Solve(*model);
  game::LevelModel middle = *model;
  for (std::size_t i = 0; i < full.moves.size() / 2; ++i)
    middle = game::LevelSolver::Apply(middle, full.moves[i]);
  for (auto _ : state) benchmark::DoNotOptimize(game::LevelSolver::Hint(middle));
  state.SetLabel(model->name);
}
BENCHMARK(BM_HintFromMidLevel)->Unit(benchmark::kMillisecond);

}  // namespace
