/*
 * Moves SDL's events into the engine's input and gathers what concerns the window into notices for
 * the caller. Pump settles text input first, then passes each queued event to Handle, which
 * updates keys, pointer and controllers. The focus and minimised flags and the finger that acts as
 * pointer last from one pump to the next. ReleaseEverything clears held input when the window
 * loses focus or is hidden.
 */
#include "app/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "app/audio/ControllerRumble.h"
#include "app/platform/KeyMapping.h"

namespace app {

namespace {

// Returns -1 for other buttons, such as the side ones, which Handle then drops before touching the
// pointer.
int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void EventPump::SyncTextInput() {
  // SDL starts with text input on; it stays off unless a field has the keyboard, so the
  // game's letter keys are keys, and a phone shows its keyboard only for a field.
  const bool wanted = input_.TextEntryActive();
  // Empty before the first call, and an empty optional equals neither true nor false, so the first
  // pump always tells SDL which state is wanted.
  if (textInput_ == wanted) return;
  textInput_ = wanted;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void EventPump::Paste() {
  char* text = SDL_GetClipboardText();
  if (!text) return;
  input_.AddTypedText(text);
  // SDL hands over ownership of the clipboard text, and it must be freed with SDL's own function,
  // after the input has read it.
  SDL_free(text);
}

WindowNotices EventPump::Pump(const PointerSpace& space) {
  WindowNotices notices;
  // Done once, before the queue is drained: a field that takes the keyboard during this pump gets
  // SDL's text input at the next one.
  SyncTextInput();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, space, notices);
  return notices;
}

void EventPump::WaitForEvent(int milliseconds) {
  // Drivers with a display of their own block in SDL's wait until an event or
  // the time is up, so input wakes the game at once.
  const char* driver = SDL_GetCurrentVideoDriver();
  // The driver name is null when video is not running, and a string_view must not be built from
  // null.
  const std::string_view name = driver ? driver : "";
  if (name == "x11" || name == "wayland" || name == "windows" || name == "cocoa") {
    // With a null event pointer SDL leaves the event in the queue, so the next Pump still handles
    // it.
    SDL_WaitEventTimeout(nullptr, milliseconds > 0 ? milliseconds : 0);
    return;
  }
  // SDL's own wait falls back to checking every millisecond on drivers that
  // cannot block (offscreen, dummy, some consoles), which keeps a core a few
  // percent busy while the game sits in the background. Checking a few times
  // a second costs nothing and a paused game wakes up soon enough.
  constexpr Uint32 kCheckEveryMs = 50;
  const Uint64 deadline =
      SDL_GetTicks64() + static_cast<Uint64>(milliseconds > 0 ? milliseconds : 0);
  for (;;) {
    // Peeping looks at the queue without collecting new events, so they have to be pumped in
    // first.
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    const Uint64 now = SDL_GetTicks64();
    if (now >= deadline) return;
    // Sleeps no further than the deadline: a wait of 120 ms goes 50, 50, 20. The check above makes
    // the unsigned difference positive.
    SDL_Delay(static_cast<Uint32>(std::min<Uint64>(kCheckEveryMs, deadline - now)));
  }
}

// Scales window points to drawable pixels and flips y, since SDL counts from the top. In an
// 800x600 window with a 1600x1200 drawable, (100, 50) becomes (200, 1100). A window size of zero
// is divided as 1.
engine::Vec2 EventPump::FromWindow(float x, float y, const PointerSpace& space) const {
  const float sx = static_cast<float>(space.drawableWidth) /
                   static_cast<float>(space.windowWidth > 0 ? space.windowWidth : 1);
  const float sy = static_cast<float>(space.drawableHeight) /
                   static_cast<float>(space.windowHeight > 0 ? space.windowHeight : 1);
  return engine::Vec2(x * sx, static_cast<float>(space.drawableHeight) - y * sy);
}

// The controllers are cleared through their own object because it remembers held directions; with
// only the keys cleared, a stale entry would press its arrow again at the next change. Forgetting
// the finger means that one still on the screen is ignored until a finger comes down anew.
void EventPump::ReleaseEverything() {
  for (int k = 0; k < static_cast<int>(engine::KeyCode::Count); ++k)
    input_.SetKeyState(static_cast<engine::KeyCode>(k), false);
  for (int b = 0; b < engine::Input::kMouseButtons; ++b) input_.SetMouseButtonState(b, false);
  controllers_.ReleaseEverything();
  finger_.reset();
}

// Sets notices to true and leaves the rest alone, so one WindowNotices gathers a whole queue of
// events.
void EventPump::Handle(const SDL_Event& event, const PointerSpace& space, WindowNotices& notices) {
  switch (event.type) {
    case SDL_QUIT:
      notices.quit = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          notices.quit = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          ReleaseEverything();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimized_ = true;
          ReleaseEverything();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // Focus is a separate flag: a restored window still asks for a pause until focus is
          // gained.
          minimized_ = false;
          notices.exposed = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          notices.exposed = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          notices.resized = true;
          notices.exposed = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      notices.input = true;
      input_.SetPointerPosition(FromWindow(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y), space));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = MouseButtonIndex(event.button.button);
      if (button < 0) break;
      notices.input = true;
      // The position goes in before the button, so the press lands where the click happened even
      // if no motion event came first.
      input_.SetPointerPosition(FromWindow(static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y), space));
      input_.SetMouseButtonState(button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const std::int64_t id = event.tfinger.fingerId;
      notices.input = true;
      if (event.type == SDL_FINGERDOWN && !finger_) finger_ = id;
      // Once the pointer finger lifts, others still down are not taken up; the next finger to come
      // down becomes the pointer.
      if (!finger_ || *finger_ != id) break;
      // Finger positions are fractions of the window.
      input_.SetPointerPosition(
          engine::Vec2(event.tfinger.x * static_cast<float>(space.drawableWidth),
                       (1.0f - event.tfinger.y) * static_cast<float>(space.drawableHeight)));
      if (event.type == SDL_FINGERDOWN) input_.SetMouseButtonState(0, true);
      if (event.type == SDL_FINGERUP) {
        input_.SetMouseButtonState(0, false);
        finger_.reset();
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      notices.input = true;
      const SDL_Keycode key = event.key.keysym.sym;
      const bool altEnter =
          (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
      // Key repeats are left out, or holding F11 would switch fullscreen back and forth.
      if (down && !event.key.repeat) {
        if (key == SDLK_F11 || altEnter) notices.toggleFullscreen = true;
        if (key == SDLK_F12) notices.screenshot = true;
      }
      const bool typing = input_.TextEntryActive();
      // Key repeats are let through here, so holding Ctrl+V pastes again each time. The V key
      // still goes on to the mapping below.
      if (typing && down && key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) Paste();
      // Alt+Enter is the window's; in a text field it must not also submit.
      if (typing && altEnter) break;
      const engine::KeyCode mapped = KeyMapping::FromSdl(key);
      if (mapped == engine::KeyCode::None) break;
      // A repeat goes to its own call instead of being reported as another key press.
      if (down && event.key.repeat)
        input_.RepeatKey(mapped);
      else
        input_.SetKeyState(mapped, down);
      break;
    }
    case SDL_TEXTINPUT:
      notices.input = true;
      input_.AddTypedText(event.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      controllers_.DeviceAdded(event.cdevice.which);
      if (rumble_) rumble_->DeviceAdded(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // `which` is an instance id here, but a device index in the added event above; the two
      // numbers are not interchangeable.
      controllers_.DeviceRemoved(event.cdevice.which);
      if (rumble_) rumble_->DeviceRemoved(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      notices.input = true;
      controllers_.Button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      notices.input = true;
      controllers_.Axis(event.caxis.axis, event.caxis.value);
      break;
    default:
      break;
  }
}

}  // namespace app
