/*
 * At most one controller is held open, and vibrations go to it. Start has to run first, because
 * DeviceAdded ignores devices until SDL's controller support is up. After that, DeviceAdded fills
 * the slot when it is free, DeviceRemoved empties it, and Play does nothing while it is empty.
 */
#include "app/audio/ControllerRumble.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace app {

// The controller is closed while its subsystem is still running, and the subsystem is released
// only if Start obtained it.
ControllerRumble::~ControllerRumble() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerRumble::Start() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) return;
  // Devices that are not game controllers or fail to open leave the slot empty, so the search goes
  // on to the next index.
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) DeviceAdded(i);
}

void ControllerRumble::DeviceAdded(int deviceIndex) {
  if (controller_ || !started_ || !SDL_IsGameController(deviceIndex)) return;
  controller_ = SDL_GameControllerOpen(deviceIndex);
  if (controller_)
    engine::Log::Info(std::string("vibration on the controller ") +
                      (SDL_GameControllerName(controller_) ? SDL_GameControllerName(controller_)
                                                           : "without a name"));
}

void ControllerRumble::DeviceRemoved(int instanceId) {
  if (!controller_) return;
  SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller_);
  // Removal is reported by instance id, unlike the device index used for adding, so the ids are
  // compared to keep the open controller when another one leaves.
  if (joystick && SDL_JoystickInstanceID(joystick) != instanceId) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
}

RumblePattern ControllerRumble::PatternFor(engine::HapticTypes kind) {
  using engine::HapticTypes;
  switch (kind) {
    case HapticTypes::Selection:
      return {0.0f, 0.25f, 30};
    case HapticTypes::LightImpact:
      return {0.2f, 0.35f, 40};
    case HapticTypes::MediumImpact:
      return {0.45f, 0.5f, 60};
    case HapticTypes::HeavyImpact:
      return {0.8f, 0.6f, 90};
    case HapticTypes::Success:
      return {0.3f, 0.7f, 150};
    case HapticTypes::Warning:
      return {0.6f, 0.3f, 180};
    case HapticTypes::Failure:
      return {1.0f, 0.4f, 250};
  }
  // Reached by a value outside the listed kinds; the default pattern has zero strength and length.
  return {};
}

void ControllerRumble::Play(engine::HapticTypes kind) {
  if (!controller_) return;
  const RumblePattern p = PatternFor(kind);
  // SDL takes strengths from 0 to 65535: 0.25 becomes 16383 after truncation, and 1.0 becomes
  // 65535.
  const auto motor = [](float v) { return static_cast<Uint16>(v * 65535.0f); };
  SDL_GameControllerRumble(controller_, motor(p.low), motor(p.high), p.milliseconds);
}

}  // namespace app
