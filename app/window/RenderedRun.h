#pragma once
// What a scripted run draws with when it is not headless: a window (or, on
// SDL's offscreen driver, a surface no one sees) exactly the run's screen
// size, not resizable and never paced, with the OpenGL renderer installed in
// the engine the runner boots. The script, its timing and its output stay the
// runner's; this only makes the frames real pictures, so `screenshot` can
// save them. The surface opens and the renderer is built while the content
// loads (GameBoot). Lives longer than the runner's engine, whose renderer
// needs the context until the end.

#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "app/RunnerOptions.h"

namespace app {

class GlWindow;
class GlRenderer;

class RenderedRun {
 public:
  explicit RenderedRun(RunnerOptions options);
  ~RenderedRun();
  RenderedRun(const RenderedRun&) = delete;
  RenderedRun& operator=(const RenderedRun&) = delete;

  /// The start-up's front end: the surface and the renderer, built while the content loads.
  GameBoot::FrontEnd Steps();

 private:
  bool Open(std::string& error);

  RunnerOptions options_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;  // built, not yet in the engine
  std::u32string extraGlyphs_;            // the language's letters beyond the font's own
  std::string language_;
};

}  // namespace app
