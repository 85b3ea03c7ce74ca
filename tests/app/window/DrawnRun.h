// The picture tests' scripted drawn runs: the offscreen drivers, a fresh folder
// of the test's own, the real game run through the runner with a drawing front
// end, and where a point of the world lands in the picture the last frame drew.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunnerOptions.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/RenderedRun.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"

namespace testsupport {

/// A new folder for one picture test's files (`stem` and the process id), with the
/// offscreen video and dummy audio drivers chosen for the runs that follow.
inline std::filesystem::path PictureFolder(const std::string& stem) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

/// A run of `script` drawn at `width` x `height`, 60 frames a second, on the prefs at `prefs`.
inline app::RunnerOptions DrawnRunOptions(int width, int height, const std::filesystem::path& prefs,
                                          const std::filesystem::path& script) {
  app::RunnerOptions options;
  options.width = width;
  options.height = height;
  options.prefsPath = prefs.string();
  options.scriptPath = script.string();
  options.dt = 1.0 / 60.0;
  return options;
}

/// Runs `options` drawn; `inspect` sees the engine once the script has ended, before it
/// goes. Returns the runner's exit code; what it printed lands in `out` and `err`.
inline int RunDrawn(const app::RunnerOptions& options, std::ostringstream& out,
                    std::ostringstream& err,
                    const std::function<void(engine::Engine&)>& inspect = {}) {
  app::RenderedRun surface(options);
  app::HeadlessRunner runner(options, out, err);
  runner.SetFrontEnd(surface.Steps());
  const int code = runner.Run();
  if (engine::Engine* e = runner.GetEngine(); e && inspect) inspect(*e);
  return code;
}

/// The runner's `dump` lines in `output`, parsed, in order.
inline std::vector<nlohmann::json> DumpsIn(const std::string& output) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("dump ", 0) == 0) dumps.push_back(nlohmann::json::parse(line.substr(5)));
  return dumps;
}

/// What a drawn run left behind: its exit code, what it printed, and its dumps in order.
struct DrawnRunResult {
  int exitCode = -1;
  std::string output;
  std::string errors;
  std::vector<nlohmann::json> dumps;
};

/// Runs `options` drawn, as RunDrawn does, and keeps what the run printed.
inline DrawnRunResult RunDrawnScript(const app::RunnerOptions& options,
                                     const std::function<void(engine::Engine&)>& inspect = {}) {
  std::ostringstream out, err;
  DrawnRunResult result;
  result.exitCode = RunDrawn(options, out, err, inspect);
  result.output = out.str();
  result.errors = err.str();
  result.dumps = DumpsIn(result.output);
  return result;
}

/// Where `world` lands in the picture (origin top-left, `height` pixels tall) through the
/// first camera the last frame drew with; none when no camera drew.
inline std::optional<engine::Vec2> PicturePointOf(const engine::Engine& e,
                                                  const engine::Vec3& world, int height) {
  const engine::RenderFrame& frame = e.Service<engine::RenderService>().LastFrame();
  if (frame.cameras.empty()) return std::nullopt;
  const engine::CameraView& view = frame.cameras.front();
  const engine::Vec4 clip = view.projection * view.view * engine::Vec4(world, 1.0f);
  const engine::Vec2 ndc = engine::Vec2(clip) / clip.w;
  return engine::Vec2(view.pixelRect.x + (ndc.x * 0.5f + 0.5f) * view.pixelRect.width,
                      static_cast<float>(height) -
                          (view.pixelRect.y + (ndc.y * 0.5f + 0.5f) * view.pixelRect.height));
}

}  // namespace testsupport
