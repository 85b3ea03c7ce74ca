#include "app/window/RenderedRun.h"

#include <SDL.h>

#include "app/GameContent.h"
#include "app/gl/GlRenderer.h"
#include "app/platform/GlWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"
#include "engine/text/TextCatalog.h"

namespace app {

RenderedRun::RenderedRun(RunnerOptions options) : options_(std::move(options)) {}

RenderedRun::~RenderedRun() = default;

bool RenderedRun::Install(engine::Engine& engine, std::string& error) {
  // Content that cannot be read stops the run before a window is opened for it.
  const auto content = GameContent::ContentFolder(options_.contentDir);
  if (!GameContent::Check(content, GameContent::ScenePath(content, options_.scenePath), error))
    return false;
  // A drawn run is a window, as the game's is: Escape on the bare board asks to quit.
  engine.application.canQuit = true;
  GlWindowSettings settings;
  settings.width = options_.width;
  settings.height = options_.height;
  settings.resizable = false;
  settings.vsync = false;
  // SDL would turn SIGINT and SIGTERM into a quit event, which a script never
  // reads: the run would carry on. Left alone, they end it as they end a
  // headless run.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  window_ = std::make_unique<GlWindow>();
  if (!window_->Open(settings, error)) {
    error += "; a scripted run without a display can use SDL_VIDEODRIVER=offscreen, or --headless";
    return false;
  }
  GlRendererSettings rendererSettings;
  rendererSettings.gles = window_->IsGles();
  rendererSettings.maxDrawnPixels = kGameDrawnPixels;
  rendererSettings.textureFolder = content / "textures";
  if (const auto* catalog = engine.FindService<engine::TextCatalog>()) {
    rendererSettings.extraGlyphs = catalog->CodePoints();
    rendererSettings.language = catalog->Language();
  }
  std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(rendererSettings, error);
  if (!renderer) {
    error = "the renderer could not start: " + error + "; run the script with --headless";
    return false;
  }
  renderer->SetPresenter([window = window_.get()] {
    window->Swap();
    // The script drives the game; the window only has to stay answering.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  });
  engine.Service<engine::RenderService>().SetBackend(std::move(renderer));
  return true;
}

}  // namespace app
