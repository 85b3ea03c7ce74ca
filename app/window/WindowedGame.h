#pragma once
// The game in a window: starts through GameBoot (engine, prefs, launch
// settings, content) and opens the window and its GL context and builds the
// OpenGL renderer while the content loads, then installs the renderer, the
// mixer and controller rumble and runs the frame loop: events in, one
// engine frame with the measured delta, the frame drawn and shown, paced by
// vsync or by sleeping to the target rate. A frame that would look like the
// one on screen is not drawn, and the loop waits for input instead of
// spinning (FramePacer::StillWait). Minimised or out of focus, the
// game is paused (the application pause notice, no frames, the loop asleep
// on the event queue). F11 and Alt+Enter toggle full screen (the player's stored
// setting, which the window follows from the settings window too), F12 saves a
// screenshot beside the prefs. While the content loads, the renderer warms
// its pipelines, and the text atlases the last start's first frame used are
// rasterised on a thread of their own (kept in the prefs for the next start).
// Closing the window sends the quit notice,
// keeps the window size in the prefs (the last size it had as a plain window,
// so one closed in full screen opens at that size again, and the next start
// restores it), syncs them to disk and exits 0. No
// window or context: a message naming the cause and suggesting --headless,
// exit 2.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/AtlasPrefetch.h"
#include "app/window/DrawnSizeGovernor.h"
#include "app/window/FramePacer.h"
#include "app/window/WindowLayout.h"
#include "app/window/WindowOptions.h"

namespace engine {
class Engine;
}

namespace app {

class GlWindow;
class GlRenderer;
class EventPump;
class ControllerRumble;
class MixerAudioBackend;

class WindowedGame {
 public:
  /// Prefs keys the window size is kept under.
  static constexpr const char* kWidthKey = "window.width";
  static constexpr const char* kHeightKey = "window.height";
  /// Prefs key of the interface atlases the first frame drew from, fetched early next time.
  static constexpr const char* kAtlasesKey = "window.atlases";

  WindowedGame(WindowOptions options, std::ostream& err);
  ~WindowedGame();
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  /// Starts, runs until closed (or the frame limit), shuts down; returns the exit code.
  int Run();

  /// Opens the window and boots the game; false with `error` saying what failed.
  bool Start(std::string& error);
  /// Runs one turn of the loop; false once the game is to end.
  bool Step();
  /// Sends the quit notice, keeps the window size and syncs the prefs.
  void Shutdown();

  /// The running engine (after Start).
  engine::Engine& GetEngine() const { return *engine_; }
  /// The renderer (after Start).
  GlRenderer& Renderer() const { return *renderer_; }
  /// The window (after Start).
  GlWindow& Window() const { return *window_; }
  /// Frames run so far.
  long long FramesRun() const { return frames_; }
  /// Frames drawn and shown in the window so far.
  long long FramesShown() const { return framesShown_; }
  /// Whether the game is paused for being minimised or out of focus.
  bool Paused() const { return paused_; }

 private:
  /// Shows why the start failed in a message box too, where a player can see one.
  void ShowStartError(const std::string& error);
  bool OpenWindow(WindowSize size, std::string& error);
  void InstallBackends(engine::Engine& engine);
  void SyncScreenSize(engine::Engine& engine);
  void SetPaused(bool paused);
  void TakeScreenshot();
  // Shrinks the drawn picture when frames have stayed slow for seconds.
  void AdaptDrawnSize(double frameSeconds);
  // Keeps the window's size while it is a plain window, so full screen or
  // minimised at the end still stores the size the player gave it.
  void NoteWindowedSize();
  void RememberWindowSize();
  // Keeps which interface atlases the first frame drew from, for the next start to make
  // them while its window opens (AtlasPrefetch).
  void RememberAtlases();

  WindowOptions options_;
  std::ostream& err_;
  std::filesystem::path prefsFile_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<GlWindow> window_;
  GlRenderer* renderer_ = nullptr;      // owned by the render service
  MixerAudioBackend* audio_ = nullptr;  // owned by the audio service
  std::unique_ptr<ControllerRumble> rumble_;
  std::unique_ptr<EventPump> pump_;
  FramePacer pacer_;
  DrawnSizeGovernor drawnSize_{0};  // set to the renderer's cap when it starts
  WindowSize windowedSize_;
  WindowSize openedSize_;                 // the size the window was opened at
  std::vector<AtlasOrder> firstAtlases_;  // what the first frame shown drew its text from
  long long frames_ = 0;
  long long framesShown_ = 0;
  double stillSince_ = -1.0;  // when the picture last stopped changing (-1: it is changing)
  bool paused_ = false;
  bool shutDown_ = false;
  bool shownFullscreen_ = false;  // the full-screen state last asked of the window
};

}  // namespace app
