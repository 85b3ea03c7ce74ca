// The windowed front end on SDL's offscreen driver (this machine's software
// renderer): the time from nothing to the first frame shown (SDL, context,
// shaders, prefs, content, scene, one frame drawn and swapped), beside the
// same for a bare SDL window with a GL context that clears and swaps once,
// in this process and as whole processes launched (to the game's own mark of
// its first frame shown, read from its start marks, and the bare window's
// exit); frames per second with shadows and anti-aliasing, the pacing sleep off so
// the figure is the renderer's own, for the demo scene and for the main scene
// playing its largest normal level (the most plugs and sockets, found in the
// content) at 1080x1920 and 540x960, on every core and on two; and the CPU a
// window takes while nothing on it changes, in focus and out of it, which
// should be nearly none.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/gl/GlRenderer.h"
#include "app/window/WindowedGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/standard/StandardEngine.h"
#include "engine/storage/PrefsStore.h"
#include "game/levels/LevelManager.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugSocket.h"

namespace {

namespace fs = std::filesystem;

// The prefs keys that pick the level the main scene opens on (the game stores
// them unprefixed).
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
  // Every frame is a whole picture, even where it looks like the last.
  options.drawStillFrames = true;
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

// The normal level with the most plugs and sockets, found once in the content
// by loading the main scene headless and counting its levels' parts.
int LargestLevel() {
  static const int number = [] {
    engine::Engine e;
    engine::StandardEngine::Install(e);
    e.log.SetEnabled(false);
    const fs::path content(PLUGS_CONTENT_DIR);
    std::string error;
    if (!app::GameContent::Load(e, content, content / "scenes" / "main.json", error)) return 1;
    for (int i = 0; i < 5; ++i) e.Frame(1.0 / 60.0);
    game::LevelManager* levels = game::LevelManager::Instance();
    if (!levels) return 1;
    int best = 1;
    std::size_t most = 0;
    for (std::size_t i = 0; i < levels->levels.size(); ++i) {
      const engine::Node* level = levels->levels[i].Get();
      if (!level) continue;
      const std::size_t parts = level->GetComponentsInChildren<game::PlugCtrl>(true).size() +
                                level->GetComponentsInChildren<game::PlugSocket>(true).size();
      if (parts > most) {
        most = parts;
        best = static_cast<int>(i) + 1;
      }
    }
    return best;
  }();
  return number;
}

// The main scene, opened on its largest normal level by the stored level number.
app::WindowOptions LargestLevel(int width, int height) {
  app::WindowOptions options = Options(width, height, "-largest");
  options.runner.scenePath = (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "main.json").string();
  options.runner.contentDir = PLUGS_CONTENT_DIR;
  fs::remove(options.runner.prefsPath);
  engine::Engine engine;
  auto prefs = engine::PrefsStore::OpenFile(options.runner.prefsPath);
  prefs->SetInt(kLevelKey, LargestLevel());
  prefs->SetInt(kReachedKey, LargestLevel());
  prefs->SyncToDisk();
  return options;
}

bool OnLargestLevel(engine::Engine& engine) {
  char name[16];
  std::snprintf(name, sizeof name, "Level%02d", LargestLevel());
  return engine.GetScene().Find(std::string("LevelParent/") + name) != nullptr;
}

// CPU seconds of the whole process so far, every thread (the software
// renderer's among them): on a busy machine the work a frame costs shows here
// when its wall time is mostly waiting for a core.
double ProcessCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The largest level frame after frame, as it plays by itself (its phones'
// signs blink, so every frame is painted) or with one of its plugs moving
// every frame as under a dragging finger, which also redraws the shadow map.
void LargestLevelFrames(benchmark::State& state, int width, int height, bool plugMoving) {
  std::ostringstream err;
  app::WindowedGame game(LargestLevel(width, height), err);
  if (!Started(game, state)) return;
  for (int i = 0; i < 30; ++i) game.Step();
  if (!OnLargestLevel(game.GetEngine())) {
    state.SkipWithError("the main scene did not open on its largest level");
    return;
  }
  char plugPath[64];
  std::snprintf(plugPath, sizeof plugPath, "LevelParent/Level%02d/PlugManager/Plug2",
                LargestLevel());
  engine::Node* plug = game.GetEngine().GetScene().Find(plugPath);
  if (!plug) {
    state.SkipWithError("the largest level has no Plug2 to move");
    return;
  }
  const engine::Vec3 home = plug->LocalPosition();
  const int reusedBefore = game.Renderer().ShadowMapsReused();
  const long long masksBefore = game.Renderer().BackdropsDrawn();
  const long long renewedBefore = game.Renderer().BackdropsRenewed();
  const double cpuBefore = ProcessCpuSeconds();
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
  state.counters["cpu_ms_per_frame"] =
      1000.0 * (ProcessCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
  state.counters["level"] = LargestLevel();
  state.counters["shadow_maps_drawn"] =
      static_cast<double>(static_cast<long long>(state.iterations()) -
                          (game.Renderer().ShadowMapsReused() - reusedBefore));
  // The backdrops drawn (none while what they hold stays still).
  state.counters["backdrops_drawn"] =
      static_cast<double>(game.Renderer().BackdropsDrawn() - masksBefore);
  // The backdrops renewed only where a moving plug and its shadow were.
  state.counters["backdrops_renewed"] =
      static_cast<double>(game.Renderer().BackdropsRenewed() - renewedBefore);
}

void BM_LargestLevelFrame(benchmark::State& state) {
  LargestLevelFrames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     false);
}
BENCHMARK(BM_LargestLevelFrame)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LargestLevelPlugMoving1080x1920(benchmark::State& state) {
  LargestLevelFrames(state, 1080, 1920, true);
}
BENCHMARK(BM_LargestLevelPlugMoving1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest level on two cores, as a small laptop has them: a child process
// kept to CPUs 0 and 1 with the software renderer told to use two threads
// (both must be settled before its driver starts), frames counted for a few
// seconds and handed back through a pipe.
void BM_LargestLevelFrameTwoCores(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const app::WindowOptions options = LargestLevel(width, height);
  for (auto _ : state) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe to the measuring child");
      return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeEnds[0]);
      // CPUs 0 and 1 unless PLUGS_BENCH_TWO_CPUS names two others ("5,6"): on a
      // shared machine the two kept free may not be 0 and 1.
      int first = 0, second = 1;
      if (const char* named = std::getenv("PLUGS_BENCH_TWO_CPUS"))
        if (std::sscanf(named, "%d,%d", &first, &second) != 2) first = 0, second = 1;
      cpu_set_t cpus;
      CPU_ZERO(&cpus);
      CPU_SET(first, &cpus);
      CPU_SET(second, &cpus);
      ::sched_setaffinity(0, sizeof cpus, &cpus);
      ::setenv("LP_NUM_THREADS", "2", 1);
      double result[2] = {-1.0, 0.0};  // frames a second, CPU milliseconds a frame
      double& fps = result[0];
      std::ostringstream err;
      {
        app::WindowedGame game(options, err);
        std::string error;
        if (game.Start(error)) {
          for (int i = 0; i < 30; ++i) game.Step();
          const auto began = std::chrono::steady_clock::now();
          const double cpuBefore = ProcessCpuSeconds();
          int frames = 0;
          while (std::chrono::steady_clock::now() - began < std::chrono::seconds(4)) {
            game.Step();
            ++frames;
          }
          fps = frames /
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
          result[1] = 1000.0 * (ProcessCpuSeconds() - cpuBefore) / frames;
          game.Shutdown();
        }
      }
      const ssize_t written = ::write(pipeEnds[1], result, sizeof result);
      ::_exit(written == sizeof result ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    double result[2] = {-1.0, 0.0};
    const ssize_t got = ::read(pipeEnds[0], result, sizeof result);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof result || result[0] < 0.0) {
      state.SkipWithError("the two-core child did not run the level");
      return;
    }
    state.counters["fps"] = result[0];
    state.counters["cpu_ms_per_frame"] = result[1];
  }
  state.counters["level"] = LargestLevel();
}
BENCHMARK(BM_LargestLevelFrameTwoCores)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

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

// The largest level left alone in a focused window, paced as a player gets it:
// the CPU seconds the whole process (every driver thread) uses over four
// seconds once the level has settled, as a share of one core, and the frames
// shown meanwhile. A still board should cost next to nothing.
void BM_StillFocusedCpu(benchmark::State& state) {
  app::WindowOptions options = LargestLevel(1080, 1920);
  options.pace = true;
  options.drawStillFrames = false;
  std::ostringstream err;
  app::WindowedGame game(options, err);
  if (!Started(game, state)) return;
  const auto settle = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - settle < std::chrono::seconds(3)) game.Step();
  for (auto _ : state) {
    const long long shownBefore = game.FramesShown();
    const long long partlyBefore = game.Renderer().PartialFrames();
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - wallBefore < std::chrono::seconds(4)) game.Step();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    state.counters["cpu_percent"] = 100.0 * (ProcessCpuSeconds() - cpuBefore) / wall;
    state.counters["frames_shown_per_s"] =
        static_cast<double>(game.FramesShown() - shownBefore) / wall;
    // Of those, the frames drawn only where interface pictures changed.
    state.counters["partly_drawn_per_s"] =
        static_cast<double>(game.Renderer().PartialFrames() - partlyBefore) / wall;
  }
}
BENCHMARK(BM_StillFocusedCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The yardstick for start-up: a bare SDL window of the same size with a GL
// 3.3 core context, cleared and swapped once, the least any game can do.
void BM_MinimalWindowFirstFrame(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (auto _ : state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError(SDL_GetError());
      return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1080, 1920, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
      state.SkipWithError(SDL_GetError());
      if (window) SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return;
    }
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    state.PauseTiming();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MinimalWindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a whole run of a program cost: the wall time from launch to exit and what it wrote to
// standard error.
struct ProcessRun {
  double wallMs = 0.0;
  std::string err;
  bool ok = false;
};

double RealTimeNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Runs `argv` to its end with the start marks on (PLUGS_START_TIMES holding the launch time).
ProcessRun RunProcess(std::vector<std::string> argv) {
  ProcessRun run;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return run;
  const auto began = std::chrono::steady_clock::now();
  const std::string launch = std::to_string(static_cast<long long>(RealTimeNanoseconds()));
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("PLUGS_START_TIMES", launch.c_str(), 1);
    ::dup2(pipeFds[1], 2);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    run.err.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return run;
  run.wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The start mark the game wrote on reaching `what`
// ("start  123.4 ms  cpu  56.7 ms  peak  89.0 MB  [main] what"), or empty.
std::string MarkLine(const std::string& err, const std::string& what) {
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("start ", 0) == 0 && line.size() > what.size() &&
        line.compare(line.size() - what.size(), what.size(), what) == 0)
      return line;
  return {};
}

// The number after `label` in a mark line (-1 when it is not there).
double MarkValue(const std::string& line, const std::string& label) {
  const std::size_t at = line.find(label + " ");
  return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + label.size() + 1);
}

// The game as a player starts it, a whole process on the offscreen driver with
// `--frames 1` at 1080x1920: the time from its launch (the dynamic linker's work
// included) to the first frame swapped, beside the whole run and its peak memory.
// The first run, not counted, leaves in the prefs what later starts fetch early.
// PLUGS_BENCH_GAME names another build of the game to launch instead (one with the same
// start marks), to hold two builds against each other.
void BM_ProcessToFirstPresentedFrame(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path prefs =
      fs::temp_directory_path() / ("plugs-bench-launch-" + std::to_string(::getpid()) + ".db");
  const char* other = std::getenv("PLUGS_BENCH_GAME");
  const std::string game = other && *other ? other : PLUGS_GAME_BINARY;
  const std::vector<std::string> argv = {game, "--size",  "1080x1920",   "--frames",
                                         "1",  "--prefs", prefs.string()};
  RunProcess(argv);
  double whole = 0.0, peak = 0.0;
  for (auto _ : state) {
    const ProcessRun run = RunProcess(argv);
    const double shown = MarkValue(MarkLine(run.err, "first frame shown"), "start");
    if (!run.ok || shown < 0.0) {
      state.SkipWithError(("the game did not show a frame: " + run.err).c_str());
      break;
    }
    state.SetIterationTime(shown / 1000.0);
    whole += run.wallMs;
    // The game's own count at its marks: a forked child's rusage is lifted by the
    // benchmark's memory.
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("start ", 0) == 0) peak = std::max(peak, MarkValue(line, "peak"));
  }
  const auto n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["whole_process_ms"] = whole / n;
  state.counters["peak_MB"] = peak;
  fs::remove(prefs);
}
BENCHMARK(BM_ProcessToFirstPresentedFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// The yardstick as a whole process too: bench/minimal-window, launch to exit.
void BM_MinimalWindowProcess(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::vector<std::string> argv = {PLUGS_MINIMAL_WINDOW_BINARY, "1080", "1920"};
  for (auto _ : state) {
    const ProcessRun run = RunProcess(argv);
    if (!run.ok) {
      state.SkipWithError(("the bare window failed: " + run.err).c_str());
      break;
    }
    state.SetIterationTime(run.wallMs / 1000.0);
  }
}
BENCHMARK(BM_MinimalWindowProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The largest resident set the process reached, after the benchmarks above.
void BM_PeakMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Iterations(1);

}  // namespace
