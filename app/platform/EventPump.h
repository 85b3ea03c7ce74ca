#pragma once
// Drains SDL's event queue once per frame and feeds the engine's input: the
// mouse is the pointer (left, right and middle buttons), the first finger on
// a touch screen is the pointer too (other fingers are ignored, and the mouse
// events SDL makes up from touches are dropped so a tap is not counted
// twice), keys by KeyMapping. Window matters come back as notices for the
// frame loop: quit, fullscreen toggle (F11, Alt+Enter), screenshot (F12),
// focus and minimising. Pointer positions are turned into drawable pixels
// from the bottom-left, as the engine counts them. Losing focus lets go of
// every held key and button, so nothing sticks while the game is away. Game
// controllers come and go through ControllerInput, which opens each one and
// turns its D-pad, stick and buttons into keys.
//
// Typed text: SDL's text input is on only while a field of the game has the
// keyboard (Input::TextEntryActive), checked at every pump; its text events go
// to the engine as typed text, held editing keys repeat (SDL's key repeat),
// and Ctrl+V pastes the clipboard's text.

#include <cstdint>
#include <optional>

#include "app/platform/ControllerInput.h"
#include "engine/core/Input.h"

union SDL_Event;

namespace app {

class ControllerRumble;

/// How window points map to the engine's pixels.
struct PointerSpace {
  int windowWidth = 1;
  int windowHeight = 1;
  int drawableWidth = 1;
  int drawableHeight = 1;
};

/// What the frame loop is to do after a pump.
struct WindowNotices {
  bool quit = false;
  bool toggleFullscreen = false;
  bool screenshot = false;
  bool resized = false;
  /// The window's picture may have been lost (uncovered, shown again): draw the next frame anew.
  bool exposed = false;
  /// The player pointed, touched or pressed something.
  bool input = false;
};

class EventPump {
 public:
  explicit EventPump(engine::Input& input) : input_(input), controllers_(input) {}

  /// Controllers coming and going are handed to this (may be null).
  void SetRumble(ControllerRumble* rumble) { rumble_ = rumble; }
  /// Handles every queued event.
  WindowNotices Pump(const PointerSpace& space);
  /// Sleeps until an event arrives or `milliseconds` pass (paused, or nothing to draw).
  static void WaitForEvent(int milliseconds);
  /// Handles one event (Pump's step; tests feed events here directly).
  void Handle(const SDL_Event& event, const PointerSpace& space, WindowNotices& notices);

  /// The controllers as keys.
  const ControllerInput& Controllers() const { return controllers_; }
  /// Whether the window has the keyboard focus.
  bool Focused() const { return focused_; }
  /// Whether the window is minimised or hidden.
  bool Minimized() const { return minimized_; }
  /// Whether the game should be paused: minimised or out of focus.
  bool ShouldPause() const { return minimized_ || !focused_; }

 private:
  engine::Vec2 FromWindow(float x, float y, const PointerSpace& space) const;
  void ReleaseEverything();
  /// Turns SDL's text input on or off as the engine wants it.
  void SyncTextInput();
  void Paste();

  engine::Input& input_;
  ControllerInput controllers_;
  ControllerRumble* rumble_ = nullptr;
  std::optional<std::int64_t> finger_;
  bool focused_ = true;
  bool minimized_ = false;
  std::optional<bool> textInput_;  // what SDL's text input was last set to
};

}  // namespace app
