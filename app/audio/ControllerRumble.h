#pragma once
// The game's vibration on a desktop: the rumble motors of the first game
// controller that is plugged in, with a short, distinct pattern per haptic
// kind. With no controller (or none that rumbles) a vibration does nothing.

#include <cstdint>

#include "engine/audio/HapticTypes.h"

struct _SDL_GameController;

namespace app {

/// Motor strengths (0..1) and length of one vibration.
struct RumblePattern {
  float low = 0.0f;
  float high = 0.0f;
  std::uint32_t milliseconds = 0;
};

class ControllerRumble {
 public:
  ControllerRumble() = default;
  ~ControllerRumble();
  ControllerRumble(const ControllerRumble&) = delete;
  ControllerRumble& operator=(const ControllerRumble&) = delete;

  /// Starts SDL's controller support and opens a controller already plugged in.
  void Start();
  /// A controller was plugged in (SDL device index); the first one is used.
  void DeviceAdded(int deviceIndex);
  /// A controller went away (SDL instance id).
  void DeviceRemoved(int instanceId);
  /// Vibrates the controller for `kind`, if there is one.
  void Play(engine::HapticTypes kind);
  /// Whether a controller is open.
  bool HasController() const { return controller_ != nullptr; }

  /// The pattern each kind plays.
  static RumblePattern PatternFor(engine::HapticTypes kind);

 private:
  _SDL_GameController* controller_ = nullptr;
  bool started_ = false;
};

}  // namespace app
