// The windowed front end on SDL's offscreen driver (this machine's software
// renderer): the time from nothing to the first frame shown (SDL, context,
// shaders, prefs, content, scene, one frame drawn and swapped); frames per
// second at the phone size of 1080x1920 with shadows and 4x multisampling, the
// pacing sleep off so the figure is the renderer's own, for the demo scene and
// for the main scene playing its largest normal level; and the share of one
// core the game takes while paused (out of focus), which should be nearly none.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/gl/GlRenderer.h"
#include "app/window/WindowedGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/storage/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// The normal level with the most plugs and sockets, and the prefs keys that
// pick the level the main scene opens on (the game stores them unprefixed).
constexpr int kLargestLevel = 16;
constexpr const char* kLevelKey = "LevelNum";
constexpr const char* kReachedKey = "PlayerPref_NormalMaxLevel";

app::WindowOptions Options(int width, int height, const std::string& tag = "") {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir =
      fs::temp_directory_path() / ("plugs-bench-" + std::to_string(::getpid()) + tag);
  fs::create_directories(dir);
  app::WindowOptions options;
  options.runner.width = width;
  options.runner.height = height;
  options.runner.prefsPath = (dir / "prefs.db").string();
  options.sizeGiven = true;
  options.pace = false;
  // The figures are the renderer's at its full drawn size.
  options.adaptDrawnSize = false;
  return options;
}

// Starts the game, or marks the benchmark skipped with the reason.
bool Started(app::WindowedGame& game, benchmark::State& state) {
  std::string error;
  if (game.Start(error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

void BM_TimeToFirstPresentedFrame(benchmark::State& state) {
  const app::WindowOptions options = Options(1080, 1920);
  for (auto _ : state) {
    std::ostringstream err;
    app::WindowedGame game(options, err);
    std::string error;
    if (!game.Start(error) || !game.Step()) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.PauseTiming();
    game.Shutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TimeToFirstPresentedFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DemoSceneFrame1080x1920(benchmark::State& state) {
  std::ostringstream err;
  app::WindowedGame game(Options(1080, 1920), err);
  if (!Started(game, state)) return;
  for (int i = 0; i < 10; ++i) game.Step();
  for (auto _ : state) game.Step();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DemoSceneFrame1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main scene, opened on its largest normal level by the stored level number.
app::WindowOptions LargestLevel(int width, int height) {
  app::WindowOptions options = Options(width, height, "-largest");
  options.runner.scenePath = (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "main.json").string();
  options.runner.contentDir = PLUGS_CONTENT_DIR;
  fs::remove(options.runner.prefsPath);
  engine::Engine engine;
  auto prefs = engine::PrefsStore::OpenFile(options.runner.prefsPath);
  prefs->SetInt(kLevelKey, kLargestLevel);
  prefs->SetInt(kReachedKey, kLargestLevel);
  prefs->SyncToDisk();
  return options;
}

bool OnLargestLevel(engine::Engine& engine) {
  char name[16];
  std::snprintf(name, sizeof name, "Level%02d", kLargestLevel);
  return engine.GetScene().Find(std::string("LevelParent/") + name) != nullptr;
}

// The largest level frame after frame, as it plays by itself (its phones'
// signs blink, so every frame is painted) or with one of its plugs moving
// every frame as under a dragging finger, which also redraws the shadow map.
void LargestLevelFrames(benchmark::State& state, bool plugMoving) {
  std::ostringstream err;
  app::WindowedGame game(LargestLevel(1080, 1920), err);
  if (!Started(game, state)) return;
  for (int i = 0; i < 30; ++i) game.Step();
  if (!OnLargestLevel(game.GetEngine())) {
    state.SkipWithError("the main scene did not open on its largest level");
    return;
  }
  char plugPath[64];
  std::snprintf(plugPath, sizeof plugPath, "LevelParent/Level%02d/PlugManager/Plug2",
                kLargestLevel);
  engine::Node* plug = game.GetEngine().GetScene().Find(plugPath);
  if (!plug) {
    state.SkipWithError("the largest level has no Plug2 to move");
    return;
  }
  const engine::Vec3 home = plug->LocalPosition();
  const int reusedBefore = game.Renderer().ShadowMapsReused();
  long long step = 0;
  for (auto _ : state) {
    if (plugMoving) {
      const float angle = 0.05f * static_cast<float>(++step);
      plug->SetLocalPosition(home + engine::Vec3(std::cos(angle), 0.5f, std::sin(angle)));
    }
    game.Step();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["shadow_maps_drawn"] =
      static_cast<double>(static_cast<long long>(state.iterations()) -
                          (game.Renderer().ShadowMapsReused() - reusedBefore));
}

void BM_LargestLevelFrame1080x1920(benchmark::State& state) {
  LargestLevelFrames(state, false);
}
BENCHMARK(BM_LargestLevelFrame1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargestLevelPlugMoving1080x1920(benchmark::State& state) {
  LargestLevelFrames(state, true);
}
BENCHMARK(BM_LargestLevelPlugMoving1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

double ProcessCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// One iteration is one paused turn of the loop (asleep on the event queue);
// cpu_percent is the process's CPU time over the wall time, all threads.
void BM_PausedCpu(benchmark::State& state) {
  std::ostringstream err;
  app::WindowedGame game(LargestLevel(1080, 1920), err);
  if (!Started(game, state)) return;
  for (int i = 0; i < 5; ++i) game.Step();
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&lost);
  for (int i = 0; i < 4 && !game.Paused(); ++i) game.Step();
  if (!game.Paused()) {
    state.SkipWithError("the game did not pause when it lost focus");
    return;
  }
  const double cpuBefore = ProcessCpuSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  for (auto _ : state) game.Step();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  state.counters["cpu_percent"] = 100.0 * (ProcessCpuSeconds() - cpuBefore) / wall;
}
BENCHMARK(BM_PausedCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// The largest resident set the process reached, after the benchmarks above.
void BM_PeakMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Iterations(1);

}  // namespace
