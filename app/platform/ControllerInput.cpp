/*
 * Turns controller events into key states of the engine's input. DeviceAdded and DeviceRemoved
 * keep the list of open handles, while Button and Axis record held directions in two tables, one
 * for the D-pad and one for the stick, which SetDirection joins into one arrow key each. The
 * tables are shared by all controllers rather than kept per device, so when one goes everything is
 * let go.
 */
#include "app/platform/ControllerInput.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace app {

namespace {

// The stick presses a direction past half way and lets go of it under a third.
constexpr int kStickPress = 16384;
// Between the two limits the old state stands: at 12000 a pressed direction stays pressed, but one
// at rest is not pressed.
constexpr int kStickRelease = 10923;

// Indexed by Direction, so the order must stay left, right, up, down as in that enum.
constexpr engine::KeyCode kArrows[] = {engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow,
                                       engine::KeyCode::UpArrow, engine::KeyCode::DownArrow};

}  // namespace

ControllerInput::~ControllerInput() {
  for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
}

engine::KeyCode ControllerInput::KeyOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return engine::KeyCode::PadA;
    case SDL_CONTROLLER_BUTTON_B:
      return engine::KeyCode::PadB;
    case SDL_CONTROLLER_BUTTON_X:
      return engine::KeyCode::PadX;
    case SDL_CONTROLLER_BUTTON_START:
      return engine::KeyCode::PadStart;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return engine::KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return engine::KeyCode::RightArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return engine::KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return engine::KeyCode::DownArrow;
    default:
      return engine::KeyCode::None;
  }
}

// Takes a device index, which is good only for finding and opening the device; the instance id
// stays with a controller while it is connected.
void ControllerInput::DeviceAdded(int deviceIndex) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) || !SDL_IsGameController(deviceIndex)) return;
  // SDL sends an added notice for controllers found at start as well: one open each.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL counts opens of the same device, so a second entry in the list would need a second close.
  for (SDL_GameController* controller : open_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  open_.push_back(controller);
  const char* name = SDL_GameControllerName(controller);
  engine::Log::Info(std::string("controller plugged in: ") + (name ? name : "without a name"));
}

void ControllerInput::DeviceRemoved(int instanceId) {
  const auto gone = std::find_if(open_.begin(), open_.end(), [instanceId](auto* controller) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == instanceId;
  });
  if (gone != open_.end()) {
    SDL_GameControllerClose(*gone);
    open_.erase(gone);
  }
  // The tables do not say which controller set an entry, so all are cleared, even when the id was
  // not in the list.
  ReleaseEverything();
}

// `source` is dpad_ or stick_. The key follows both: with left held on each, letting the stick go
// leaves LeftArrow down until the D-pad is let go too.
void ControllerInput::SetDirection(Direction direction, std::array<bool, kDirections>& source,
                                   bool held) {
  source[direction] = held;
  input_.SetKeyState(kArrows[direction], dpad_[direction] || stick_[direction]);
}

// D-pad buttons go through their table instead of straight to the key, or letting one up would
// drop a direction the stick still holds.
void ControllerInput::Button(int button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return SetDirection(kLeft, dpad_, down);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return SetDirection(kRight, dpad_, down);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return SetDirection(kUp, dpad_, down);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return SetDirection(kDown, dpad_, down);
    default:
      break;
  }
  const engine::KeyCode key = KeyOf(button);
  if (key != engine::KeyCode::None) input_.SetKeyState(key, down);
}

void ControllerInput::Axis(int axis, int value) {
  Direction negative;
  Direction positive;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    negative = kLeft;
    positive = kRight;
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    negative = kUp;  // SDL counts the stick's y downwards
    positive = kDown;
  } else {
    return;
  }
  const auto update = [&](Direction direction, int along) {
    const bool held = stick_[direction] ? along > kStickRelease : along > kStickPress;
    // Acts on a change alone, so the stream of small stick movements does not set the key again
    // and again.
    if (held != stick_[direction]) SetDirection(direction, stick_, held);
  };
  // Both sides are updated from one value: at -20000 left sees 20000 and presses, right sees
  // -20000 and lets go, so a quick flick across leaves no opposite key held. `value` is an int, so
  // negating -32768 does not overflow.
  update(negative, -value);
  update(positive, value);
}

void ControllerInput::ReleaseEverything() {
  for (int d = 0; d < kDirections; ++d) {
    dpad_[d] = false;
    stick_[d] = false;
    input_.SetKeyState(kArrows[d], false);
  }
  for (engine::KeyCode key : {engine::KeyCode::PadA, engine::KeyCode::PadB, engine::KeyCode::PadX,
                              engine::KeyCode::PadStart})
    input_.SetKeyState(key, false);
}

}  // namespace app
