#include "app/window/WindowedGame.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <ostream>
#include <thread>
#include <vector>

#include "app/GameBoot.h"
#include "app/GameContent.h"
#include "app/audio/ControllerRumble.h"
#include "app/audio/MixerAudioBackend.h"
#include "app/gl/GlRenderer.h"
#include "app/platform/DriverLeakGuard.h"
#include "app/platform/EventPump.h"
#include "app/platform/FontLocator.h"
#include "app/platform/GlWindow.h"
#include "app/platform/PreferredLocales.h"
#include "app/platform/StartTimeline.h"
#include "app/window/ScreenshotName.h"
#include "app/window/WindowLayout.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/HapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderService.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/StorageError.h"
#include "engine/text/TextCatalog.h"
#include "game/ui/PlayerSettings.h"

namespace app {

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The display's usable area in points, or zero when it cannot be asked.
WindowSize UsableDisplay() {
  DriverLeakGuard guard;
  // SDL counts subsystem starts, so this brief video start is paired with its own quit and leaves
  // any other start in place.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
  SDL_Rect bounds{};
  const bool ok = SDL_GetDisplayUsableBounds(0, &bounds) == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok ? WindowSize{bounds.w, bounds.h} : WindowSize{};
}

}  // namespace

WindowedGame::WindowedGame(WindowOptions options, std::ostream& err)
    : options_(std::move(options)), err_(err) {}

WindowedGame::~WindowedGame() {
  Shutdown();
  // The engine (with the renderer in its render service) goes while the context still exists.
  engine_.reset();
  pump_.reset();
  rumble_.reset();
  window_.reset();
  StartTimeline::Mark("window closed");
}

int WindowedGame::Run() {
  std::string error;
  if (!Start(error)) {
    err_ << "error: " << error << "\n";
    err_.flush();
    ShowStartError(error);
    return 2;
  }
  while (Step()) {
  }
  Shutdown();
  StartTimeline::Mark("shut down");
  return 0;
}

bool WindowedGame::Start(std::string& error) {
  GameBoot boot(options_.runner);
  boot.SetLocales(PreferredLocales::Get());
  boot.SetLogSink([](const engine::LogLine& line) {
    std::fprintf(stderr, "%s %s\n", line.level == engine::LogLevel::Error ? "[error]" : "[info]",
                 line.text.c_str());
  });
  GlRendererSettings settings;
  WindowSize size{options_.runner.width, options_.runner.height};
  WindowSize kept;  // the size the last run closed at, from the prefs
  std::string keptAtlases;
  AtlasPrefetch prefetch;
  GameBoot::FrontEnd steps;
  steps.prepare = [&](engine::Engine& engine, std::string&) {
    engine.application.canQuit = true;
    const auto& catalog = engine.Service<engine::TextCatalog>();
    settings.extraGlyphs = catalog.CodePoints();
    settings.language = catalog.Language();
    const auto& prefs = engine::PrefsStore::Current();
    kept = {prefs.GetInt(kWidthKey, 0), prefs.GetInt(kHeightKey, 0)};
    keptAtlases = prefs.GetString(kAtlasesKey);
    settings.textureFolder = boot.ContentFolder() / "textures";
    return true;
  };
  std::unique_ptr<GlRenderer> renderer;
  steps.open = [&](std::string& why) {
    // Asking the display for its size starts the video driver once more: done here, it costs
    // nothing the content load does not already take.
    if (!options_.sizeGiven) {
      const WindowSize display = UsableDisplay();
      size = WindowLayout::Restore(kept, display.width, display.height);
    }
    // The text's atlases are rasterised beside the window's opening, which hardly uses a
    // second core, when the last start at this size says which they will be.
    openedSize_ = size;
    std::vector<AtlasOrder> atlases = AtlasPrefetch::Read(keptAtlases, size.width, size.height);
    if (!atlases.empty()) {
      const GlyphExtras extras[2] = {
          AtlasPrefetch::Extras(settings.extraGlyphs, settings.language, false),
          AtlasPrefetch::Extras(settings.extraGlyphs, settings.language, true)};
      prefetch.Start(std::move(atlases), extras);
    }
    // Before any window, so a missing font stops the start without one; here rather than in
    // `prepare`, so the content's load does not wait for fontconfig.
    if (!FontLocator::InterfaceFaces(settings.fonts, why)) return false;
    if (!OpenWindow(size, why)) return false;
    StartTimeline::Mark("window open");
    settings.gles = window_->IsGles();
    settings.maxDrawnPixels = kGameDrawnPixels;
    settings.skipUnchanged = !options_.drawStillFrames;
    renderer = GlRenderer::Create(settings, why);
    if (!renderer) {
      why = "the renderer could not start: " + why + "; run the game with --headless";
      return false;
    }
    StartTimeline::Mark("renderer built");
    return true;
  };
  steps.warm = [&](const std::function<bool()>& loaded) {
    int width = 0, height = 0;
    window_->DrawableSize(width, height);
    renderer->WarmUp(width, height, loaded);
  };
  steps.install = [&](engine::Engine& engine, std::string&) {
    renderer->AdoptAtlases(prefetch.Take());
    renderer_ = renderer.get();
    drawnSize_ = DrawnSizeGovernor(settings.maxDrawnPixels);
    renderer_->SetPresenter([this] {
      window_->Swap();
      if (++framesShown_ == 1) {
        StartTimeline::Mark("first frame shown");
        firstAtlases_ = renderer_->AtlasesUsed();
      }
    });
    engine.Service<engine::RenderService>().SetBackend(std::move(renderer));
    InstallBackends(engine);
    SyncScreenSize(engine);
    engine::Log::Info("window " + std::to_string(engine.screen.width) + "x" +
                      std::to_string(engine.screen.height) + ", OpenGL " + window_->Description() +
                      (window_->VsyncOn() ? ", vsync on" : ", vsync off"));
    return true;
  };
  boot.SetFrontEnd(std::move(steps));
  const bool started = boot.Start(error);
  prefsFile_ = boot.PrefsFile();
  // The renderer goes with the engine, which goes before the window (see the destructor).
  engine_ = boot.TakeEngine();
  if (!started) {
    renderer_ = nullptr;
    return false;
  }
  pump_ = std::make_unique<EventPump>(engine_->input);
  pump_->SetRumble(rumble_.get());
  return true;
}

bool WindowedGame::OpenWindow(WindowSize size, std::string& error) {
  GlWindowSettings settings;
  settings.width = size.width;
  settings.height = size.height;
  settings.resizable = !options_.sizeGiven;
  settings.vsync = options_.pace;
  settings.iconFile =
      (GameContent::ContentFolder(options_.runner.contentDir) / "icons" / "plugpuzzle-64.png")
          .string();
  window_ = std::make_unique<GlWindow>();
  if (!window_->Open(settings, error)) return false;
  NoteWindowedSize();
  return true;
}

void WindowedGame::InstallBackends(engine::Engine& engine) {
  auto audio = std::make_unique<MixerAudioBackend>();
  audio_ = audio.get();
  engine.Service<engine::AudioService>().SetBackend(std::move(audio));
  rumble_ = std::make_unique<ControllerRumble>();
  rumble_->Start();
  if (auto* haptics = engine.FindService<engine::HapticsService>())
    haptics->SetDevice([rumble = rumble_.get()](engine::HapticTypes kind) { rumble->Play(kind); });
}

void WindowedGame::SyncScreenSize(engine::Engine& engine) {
  int width = 0, height = 0;
  window_->DrawableSize(width, height);
  if (width > 0 && height > 0) {
    engine.screen.width = width;
    engine.screen.height = height;
  }
}

void WindowedGame::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (audio_) audio_->PauseAll(paused);
  // The window may have lost its picture while away.
  if (!paused && renderer_) renderer_->RequestRedraw();
  engine_->SendApplicationPause(paused);
  if (paused) {
    RememberWindowSize();
    RememberAtlases();
    engine::PrefsStore::Current().SyncToDisk();
  }
  // The time spent away is not one long frame.
  pacer_.Reset();
}

bool WindowedGame::Step() {
  int windowWidth = 1, windowHeight = 1;
  window_->WindowSize(windowWidth, windowHeight);
  const PointerSpace space{windowWidth, windowHeight, engine_->screen.width,
                           engine_->screen.height};
  const WindowNotices notices = pump_->Pump(space);
  if (notices.quit || engine_->application.quitRequested) return false;
  // F11 changes the player's full-screen setting (stored, so the next start opens the same
  // way); the window follows the game's request whenever it changes, from the settings
  // window as well.
  if (notices.toggleFullscreen)
    game::PlayerSettings::SetFullScreen(*engine_, !engine_->application.fullscreen);
  if (engine_->application.fullscreen != shownFullscreen_) {
    shownFullscreen_ = engine_->application.fullscreen;
    NoteWindowedSize();
    window_->SetFullscreen(shownFullscreen_);
  }
  if (notices.resized) {
    SyncScreenSize(*engine_);
    NoteWindowedSize();
  }
  if (notices.exposed) renderer_->RequestRedraw();
  if (notices.input) renderer_->NoteInput();
  SetPaused(pump_->ShouldPause());
  if (paused_) {
    EventPump::WaitForEvent(250);
    return true;
  }
  if (notices.screenshot) TakeScreenshot();

  const double measured = pacer_.BeginFrame(Now());
  const double delta = options_.fixedFrameTime > 0.0 ? options_.fixedFrameTime : measured;
  const double began = Now();
  if (frames_ == 0) StartTimeline::Mark("first frame begins");
  engine_->Frame(delta);
  if (options_.adaptDrawnSize) AdaptDrawnSize(Now() - began);
  ++frames_;
  if (options_.frameLimit > 0 && frames_ >= options_.frameLimit) return false;
  if (options_.pace) {
    const double now = Now();
    const int rate = engine_->application.targetFrameRate;
    if (renderer_->LastFramePresented()) {
      stillSince_ = -1.0;
      const double sleep = pacer_.SleepAfterFrame(now, rate, window_->VsyncOn());
      if (sleep > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    } else {
      // Nothing new to show: no swap holds the pace, so wait for input (or
      // the next look at the game) instead of spinning.
      if (stillSince_ < 0.0) stillSince_ = now;
      const double wait = pacer_.StillWait(now, now - stillSince_, rate);
      if (wait > 0.0) EventPump::WaitForEvent(static_cast<int>(std::lround(wait * 1000.0)));
    }
  }
  return !engine_->application.quitRequested;
}

void WindowedGame::AdaptDrawnSize(double frameSeconds) {
  // The governor gets the size really drawn, which can be below the budget in a small window, so a
  // shrink starts from there and has a visible effect.
  if (!drawnSize_.NoteFrame(frameSeconds, renderer_->DrawnPixels())) return;
  renderer_->SetMaxDrawnPixels(drawnSize_.Pixels());
  char line[160];
  std::snprintf(line, sizeof line,
                "frames are slow (%.0f ms each): drawing them with %d pixels or fewer, scaled up",
                drawnSize_.SlowMedian() * 1000.0, drawnSize_.Pixels());
  engine::Log::Info(line);
}

void WindowedGame::TakeScreenshot() {
  const auto folder = ScreenshotName::Folder(prefsFile_);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto path = ScreenshotName::NextFree(folder, std::time(nullptr), engine_->screen.width,
                                             engine_->screen.height);
  engine_->Service<engine::RenderService>().RequestCapture(
      path.string(), [](const engine::CaptureResult& result) {
        if (result.written) engine::Log::Info("screenshot saved to " + result.path);
      });
}

void WindowedGame::NoteWindowedSize() {
  if (!window_ || window_->IsFullscreen() || window_->IsMinimized()) return;
  window_->WindowSize(windowedSize_.width, windowedSize_.height);
}

void WindowedGame::RememberWindowSize() {
  // A size forced by --size is not stored, so the remembered one survives such a run.
  if (!window_ || options_.sizeGiven) return;
  NoteWindowedSize();
  const auto [width, height] = windowedSize_;
  if (width <= 0 || height <= 0) return;
  auto& prefs = engine::PrefsStore::Current();
  if (prefs.GetInt(kWidthKey, 0) != width) prefs.SetInt(kWidthKey, width);
  if (prefs.GetInt(kHeightKey, 0) != height) prefs.SetInt(kHeightKey, height);
}

void WindowedGame::RememberAtlases() {
  if (firstAtlases_.empty()) return;
  const std::string kept =
      AtlasPrefetch::Write(openedSize_.width, openedSize_.height, firstAtlases_);
  auto& prefs = engine::PrefsStore::Current();
  if (prefs.GetString(kAtlasesKey) != kept) prefs.SetString(kAtlasesKey, kept);
}

void WindowedGame::ShowStartError(const std::string& error) {
  // Started from the desktop entry, standard error goes nowhere anyone reads. Drivers that
  // draw nowhere (offscreen, dummy) have no one to show a box to, and a box would block there.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
    return;
  if (error.rfind("there is no display", 0) == 0) return;
  const std::string text = "The game could not start:\n\n" + error;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plug Puzzle", text.c_str(),
                           window_ ? window_->Handle() : nullptr);
}

void WindowedGame::Shutdown() {
  if (shutDown_ || !engine_ || !pump_) return;
  shutDown_ = true;
  if (!engine_->application.quitRequested) engine_->SendApplicationQuit();
  RememberWindowSize();
  RememberAtlases();
  engine::PrefsStore::Current().SyncToDisk();
}

}  // namespace app
