/*
 * Opens a window with an OpenGL context and owns both, along with its hold on SDL's video
 * subsystem, until destruction. Open tries desktop OpenGL 3.3 core first and OpenGL ES 3.0 second,
 * and CreateContext checks what the driver really gave. The swapping, sizing and fullscreen
 * methods work on the window Open made, so Open has to succeed first. Whether the driver is
 * offscreen is settled in Open and changes how Swap ends a frame.
 */
#include "app/platform/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

#include "app/gl/PngImage.h"
#include "app/platform/DriverLeakGuard.h"

namespace app {

namespace {

// SDL gives an empty string when it has recorded no error.
std::string SdlError() {
  const char* text = SDL_GetError();
  return text && *text ? text : "no reason given";
}

}  // namespace

// Takes down in reverse order of creation, each step only if it was reached, so it also cleans up
// after an Open that failed part way.
GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Open(const GlWindowSettings& settings, std::string& error) {
  DriverLeakGuard guard;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = "no display could be opened (" + SdlError() +
            "); run the game with --headless, or set SDL_VIDEODRIVER=offscreen to draw without "
            "a display";
    return false;
  }
  // Set at once, so that the failures below still give the video subsystem back on destruction.
  sdlStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
  // With no display SDL falls back to its drivers that draw nowhere, and the game would run
  // unseen until killed. Those are right only when asked for by name.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const bool nowhere = driver && (offscreen_ || std::strcmp(driver, "dummy") == 0);
  // A variable that is set but empty counts as not chosen.
  if (nowhere && !(chosen && *chosen)) {
    error =
        "there is no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY name "
        "none that can be reached); run the game with --headless, or set "
        "SDL_VIDEODRIVER=offscreen to draw without a display";
    return false;
  }

  // Hidden until everything is ready, so a window whose context fails does not flash up before the
  // second try.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::string coreError, esError;
  for (const bool gles : {false, true}) {
    // SDL reads these attributes when it creates the window, so each try resets them, sets its own
    // and makes a new window.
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
    // Cleared so that the destructor does not destroy the same window twice if the other try fails
    // as well.
    window_ = nullptr;
  }
  if (!context_) {
    error = "no OpenGL 3.3 or OpenGL ES 3.0 context could be made (OpenGL 3.3: " + coreError +
            "; OpenGL ES 3.0: " + esError + "); run the game with --headless";
    return false;
  }
  // Records whether vsync is in effect, not whether it was asked for: a refused swap interval or
  // the offscreen driver makes it false.
  vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0 && !offscreen_;
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  if (!settings.iconFile.empty()) SetIcon(settings.iconFile);
  SDL_ShowWindow(window_);
  return true;
}

bool GlWindow::CreateContext(bool gles, std::string& error) {
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = "no context: " + SdlError();
    return false;
  }
  // epoxy answers for the current context, which SDL_GL_CreateContext has just made current.
  const bool isEs = !epoxy_is_desktop_gl();
  const int version = epoxy_gl_version();
  // The version is ten times the major number plus the minor, so 3.3 is 33. A desktop context of
  // 32 is refused, and so is a desktop 4.6 when ES was asked for.
  if (isEs != gles || version < 30 || (!isEs && version < 33)) {
    error = "the driver gave version " + std::to_string(version / 10) + "." +
            std::to_string(version % 10);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    return false;
  }
  gles_ = isEs;
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString may return null, which a std::string must not be built from.
  description_ = std::string(text ? text : "?") + " on " + (renderer ? renderer : "?");
  return true;
}

void GlWindow::SetIcon(const std::string& file) {
  // The icon the desktop shows for the installed game, so window and launcher match.
  PngImage picture;
  std::string error;
  // The icon is optional: a picture that does not load is skipped and its error dropped.
  if (!PngImage::Load(file, picture, error)) return;
  // The surface borrows the picture's pixels instead of copying them, so `picture` must outlive
  // it. A row is width * 4 bytes, four per RGBA pixel.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void GlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
  // Waits until the drawing is complete, so an offscreen frame is finished when Swap returns.
  if (offscreen_) glFinish();
}

// In pixels, which on a high-DPI display can be more than the points WindowSize gives.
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
  // SDL's desktop fullscreen flag includes the bit of ordinary fullscreen, so either kind counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool GlWindow::IsMinimized() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace app
