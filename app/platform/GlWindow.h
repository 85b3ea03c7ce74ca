#pragma once
// The game's window and its OpenGL context: an SDL2 window with a GL 3.3
// core context, or GLES 3.0 where 3.3 cannot be had, loaded through libepoxy.
// Knows whether it runs on SDL's offscreen driver, where every swap is
// followed by a full finish (frames would otherwise pile up in the driver).
// Opening fails with a message naming the cause; nothing here throws.

#include <string>

struct SDL_Window;

namespace app {

/// How the window opens.
struct GlWindowSettings {
  std::string title = "Plug Puzzle";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool fullscreen = false;
  /// Ask for vsync (it may be refused; see VsyncOn).
  bool vsync = true;
  /// The window's icon, a PNG file; empty leaves the desktop's default.
  std::string iconFile;
};

class GlWindow {
 public:
  GlWindow() = default;
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  /// Starts SDL video and opens the window with a context; false with `error` saying why.
  bool Open(const GlWindowSettings& settings, std::string& error);
  /// Shows the drawn frame.
  void Swap();

  /// Whether the context is OpenGL ES.
  bool IsGles() const { return gles_; }
  /// Whether vsync was granted.
  bool VsyncOn() const { return vsync_; }
  /// Whether SDL draws without a display (its offscreen driver).
  bool Offscreen() const { return offscreen_; }
  /// The context's version text, for the start-up log.
  const std::string& Description() const { return description_; }

  /// Size in pixels of what is drawn (larger than the window on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  /// Size in window points, as mouse events count.
  void WindowSize(int& width, int& height) const;
  /// Resizes the window (in points).
  void SetSize(int width, int height);
  /// Switches between a window and the desktop-sized full screen.
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  /// Whether the window is minimised.
  bool IsMinimized() const;
  /// The SDL window, for the event pump.
  SDL_Window* Handle() const { return window_; }

 private:
  bool CreateContext(bool gles, std::string& error);
  void SetIcon(const std::string& file);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool vsync_ = false;
  bool offscreen_ = false;
  bool sdlStarted_ = false;
  std::string description_;
};

}  // namespace app
