// The real game headless: the main scene with every manager live and the
// largest normal level in play. One frame of it, and one level load (the old
// copy destroyed, a fresh one instantiated, its first frame run). The frame
// also reports its heap allocations per frame, which should be none.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/standard/StandardEngine.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::size_t CountNodes(const engine::Node& node) {
  std::size_t count = 1;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) count += CountNodes(*node.GetChild(i));
  return count;
}

// The main scene loaded and started, with the largest normal level in play.
struct GameScene {
  GameScene() {
    engine::StandardEngine::Install(e);
    e.log.SetEnabled(false);
    const std::filesystem::path content(PLUGS_CONTENT_DIR);
    std::string error;
    loaded = app::GameContent::Load(e, content, content / "scenes" / "main.json", error);
    if (!loaded) return;
    for (int i = 0; i < 30; ++i) e.Frame(kFrame);
    game::LevelManager* levels = game::LevelManager::Instance();
    if (!levels) {
      loaded = false;
      return;
    }
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
      const engine::Node* level = levels->levels[i].Get();
      const std::size_t nodes = level ? CountNodes(*level) : 0;
      if (nodes > largestNodes) {
        largestNodes = nodes;
        largestIndex = static_cast<int>(i) + 1;
      }
    }
    levels->LoadLevel(largestIndex);
    for (int i = 0; i < 60; ++i) e.Frame(kFrame);
    loaded = game::GameManager::gameState == game::GameState::Playing;
  }

  engine::Engine e;
  bool loaded = false;
  int largestIndex = 1;
  std::size_t largestNodes = 0;
};

void BM_FrameOfTheLargestLevel(benchmark::State& state) {
  GameScene scene;
  if (!scene.loaded) {
    state.SkipWithError("the main scene or its largest level did not load");
    return;
  }
  const std::size_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) scene.e.Frame(kFrame);
  state.counters["allocsPerFrame"] =
      static_cast<double>(bench::AllocationCount() - allocationsBefore) /
      static_cast<double>(state.iterations());
  state.counters["level"] = scene.largestIndex;
  state.counters["levelNodes"] = static_cast<double>(scene.largestNodes);
}
BENCHMARK(BM_FrameOfTheLargestLevel)->Unit(benchmark::kMicrosecond);

// The same frame a fixed number of times, for instruction counts under
// callgrind: the difference between the two runs is the cost of the extra
// frames alone, the scene's loading cancelled out.
void BM_FramesOfTheLargestLevelCounted(benchmark::State& state, int) {
  BM_FrameOfTheLargestLevel(state);
}
BENCHMARK_CAPTURE(BM_FramesOfTheLargestLevelCounted, 100, 100)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FramesOfTheLargestLevelCounted, 1100, 1100)
    ->Iterations(1100)
    ->Unit(benchmark::kMicrosecond);

void BM_LoadTheLargestLevel(benchmark::State& state) {
  GameScene scene;
  if (!scene.loaded) {
    state.SkipWithError("the main scene or its largest level did not load");
    return;
  }
  game::LevelManager* levels = game::LevelManager::Instance();
  for (auto _ : state) {
    levels->LoadLevel(scene.largestIndex);
    scene.e.Frame(kFrame);  // flushes the old copy and starts the new one
  }
  state.counters["levelNodes"] = static_cast<double>(scene.largestNodes);
}
BENCHMARK(BM_LoadTheLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
