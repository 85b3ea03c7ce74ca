#pragma once
// What a scripted run draws with when it is not headless: a window (or, on
// SDL's offscreen driver, a surface no one sees) exactly the run's screen
// size, not resizable and never paced, with the OpenGL renderer installed in
// the engine the runner boots. The script, its timing and its output stay the
// runner's; this only makes the frames real pictures, so `screenshot` can
// save them. Lives longer than the runner's engine, whose renderer needs the
// context until the end.

#include <memory>
#include <string>

#include "app/RunnerOptions.h"

namespace engine {
class Engine;
}

namespace app {

class GlWindow;

class RenderedRun {
 public:
  explicit RenderedRun(RunnerOptions options);
  ~RenderedRun();
  RenderedRun(const RenderedRun&) = delete;
  RenderedRun& operator=(const RenderedRun&) = delete;

  /// Opens the surface and installs the renderer in `engine`; false with `error` saying why.
  bool Install(engine::Engine& engine, std::string& error);

 private:
  RunnerOptions options_;
  std::unique_ptr<GlWindow> window_;
};

}  // namespace app
