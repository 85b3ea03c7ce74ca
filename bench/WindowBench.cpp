// The windowed front end on SDL's offscreen driver (this machine's software
// renderer): the time from nothing to the first frame shown (SDL, context,
// shaders, prefs, content, scene, one frame drawn and swapped), and frames per
// second of the demo scene at the phone size of 1080x1920 with shadows and
// 4x multisampling, the pacing sleep off so the figure is the renderer's own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/window/WindowedGame.h"

namespace {

namespace fs = std::filesystem;

app::WindowOptions Options(int width, int height) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir = fs::temp_directory_path() / ("plugs-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  app::WindowOptions options;
  options.runner.width = width;
  options.runner.height = height;
  options.runner.prefsPath = (dir / "prefs.db").string();
  options.sizeGiven = true;
  options.pace = false;
  return options;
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
  std::string error;
  if (!game.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 10; ++i) game.Step();
  for (auto _ : state) game.Step();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DemoSceneFrame1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
