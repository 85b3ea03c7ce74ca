/*
 * Opens a hidden window, tries to give it a context, and shows it once that has worked. Open makes
 * up to two attempts, desktop GL first and then ES, each with a fresh window, and keeps a separate
 * reason for each so that the final error can name both. CreateContext decides whether the context
 * the driver gave is good enough. The size, swap and full screen calls pass the window straight to
 * SDL, so they need a successful Open first.
 */
#include "app/platform/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/platform/DriverLeakGuard.h"

namespace app {

namespace {

std::string SdlError() {
  const char* text = SDL_GetError();
  return text && *text ? text : "no reason given";
}

// The window icon, drawn here: a warm rounded plug face with two pins.
std::vector<std::uint32_t> IconPixels(int size) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(size * size), 0);
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = (static_cast<float>(x) + 0.5f) / s, fy = (static_cast<float>(y) + 0.5f) / s;
      const float dx = std::max(std::fabs(fx - 0.5f) - 0.3f, 0.0f);
      const float dy = std::max(std::fabs(fy - 0.55f) - 0.25f, 0.0f);
      // Distance to an inner box, which rounds the corners: with half width 0.3 and radius 0.12
      // the body runs from 0.08 to 0.92 of the icon's width.
      const bool body = std::sqrt(dx * dx + dy * dy) < 0.12f;
      const bool pin = fy < 0.3f && fy > 0.04f &&
                       (std::fabs(fx - 0.36f) < 0.05f || std::fabs(fx - 0.64f) < 0.05f);
      std::uint32_t argb = 0;
      if (body) argb = 0xFFFFB547u;
      // Tested after the body, so a pin stays visible where the two overlap. Pixels in neither
      // keep alpha 0 and are transparent.
      if (pin) argb = 0xFFD8DDE3u;
      px[static_cast<std::size_t>(y * size + x)] = argb;
    }
  return px;
}

}  // namespace

GlWindow::~GlWindow() {
  // Taken down in reverse order of creation: the context needs its window, and both need SDL video
  // still running.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Open(const GlWindowSettings& settings, std::string& error) {
  // Lives until Open returns, so it covers both attempts at loading the driver.
  DriverLeakGuard guard;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = "no display could be opened (" + SdlError() +
            "); run the game with --headless, or set SDL_VIDEODRIVER=offscreen to draw without "
            "a display";
    return false;
  }
  // Set before anything else can fail, so the destructor shuts SDL video down even when no context
  // is made.
  sdlStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::string coreError, esError;
  for (const bool gles : {false, true}) {
    // Clears what the first attempt asked for. SDL reads these attributes when it creates the
    // window, so they have to be set before that call and each attempt needs its own window.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    std::string& why = gles ? esError : coreError;
    if (!window_) {
      why = "no window: " + SdlError();
      continue;
    }
    if (CreateContext(gles, why)) break;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!context_) {
    error = "no OpenGL 3.3 or OpenGL ES 3.0 context could be made (OpenGL 3.3: " + coreError +
            "; OpenGL ES 3.0: " + esError + "); run the game with --headless";
    return false;
  }
  // SDL returns 0 when the interval is accepted. The offscreen driver is reported as having no
  // vsync even if it accepts.
  vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0 && !offscreen_;
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  SetIcon();
  SDL_ShowWindow(window_);
  return true;
}

bool GlWindow::CreateContext(bool gles, std::string& error) {
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = "no context: " + SdlError();
    return false;
  }
  // The epoxy queries need a current context, which SDL_GL_CreateContext has just provided.
  const bool isEs = !epoxy_is_desktop_gl();
  const int version = epoxy_gl_version();
  // Versions are ten times the major number plus the minor. Desktop GL 3.1 gives 31, which passes
  // the common minimum of 30 but fails the desktop minimum of 33 and is reported as "3.1".
  if (isEs != gles || version < 30 || (!isEs && version < 33)) {
    error = "the driver gave version " + std::to_string(version / 10) + "." +
            std::to_string(version % 10);
    SDL_GL_DeleteContext(context_);
    // Open tells success from failure by this pointer, and the destructor would otherwise delete
    // the context a second time.
    context_ = nullptr;
    return false;
  }
  gles_ = isEs;
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  description_ = std::string(text ? text : "?") + " on " + (renderer ? renderer : "?");
  return true;
}

void GlWindow::SetIcon() {
  constexpr int kSize = 64;
  std::vector<std::uint32_t> pixels = IconPixels(kSize);
  // The surface borrows the vector's memory instead of copying it, so the pixels must outlive it.
  // A row is 64 pixels of 4 bytes, 256 in all.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void GlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
  if (offscreen_) glFinish();
}

void GlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::WindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void GlWindow::SetSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

void GlWindow::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GlWindow::IsFullscreen() const {
  // The desktop flag includes the plain full screen bit, so either kind of full screen counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool GlWindow::IsMinimized() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace app
