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

// Defined here, where GlWindow is a complete type, as unique_ptr needs to delete it.
RenderedRun::~RenderedRun() = default;

GameBoot::FrontEnd RenderedRun::Steps() {
  GameBoot::FrontEnd steps;
  steps.prepare = [this](engine::Engine& engine, std::string&) {
    // A drawn run is a window, as the game's is: Escape on the bare board asks to quit.
    engine.application.canQuit = true;
    // The renderer rasterises the letters the language needs; it is built while the
    // content loads, away from the engine, so it takes them now.
    if (const auto* catalog = engine.FindService<engine::TextCatalog>()) {
      extraGlyphs_ = catalog->CodePoints();
      language_ = catalog->Language();
    }
    return true;
  };
  steps.open = [this](std::string& error) { return Open(error); };
  steps.warm = [this](const std::function<bool()>& loaded) {
    int width = 0, height = 0;
    window_->DrawableSize(width, height);
    renderer_->WarmUp(width, height, loaded);
  };
  steps.install = [this](engine::Engine& engine, std::string&) {
    engine.Service<engine::RenderService>().SetBackend(std::move(renderer_));
    return true;
  };
  return steps;
}

bool RenderedRun::Open(std::string& error) {
  const auto content = GameContent::ContentFolder(options_.contentDir);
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
  rendererSettings.extraGlyphs = extraGlyphs_;
  rendererSettings.language = language_;
  renderer_ = GlRenderer::Create(rendererSettings, error);
  if (!renderer_) {
    error = "the renderer could not start: " + error + "; run the script with --headless";
    return false;
  }
  renderer_->SetPresenter([window = window_.get()] {
    window->Swap();
    // The script drives the game; the window only has to stay answering.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  });
  return true;
}

}  // namespace app
