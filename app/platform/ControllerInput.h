#pragma once
// Game controllers as the engine's keys: the D-pad and the left stick are the
// arrow keys, A, B, X and Start the engine's pad keys (KeyCode::PadA, ...).
// Every controller plugged in is opened, also while the game runs (SDL sends
// a controller's buttons only once it is open), and closed when it goes; a
// controller that goes lets go of what it held. The stick presses a direction
// past half way and lets it go under a third, so a stick resting near the
// middle does not flicker the selection.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Input.h"

struct _SDL_GameController;

namespace app {

class ControllerInput {
 public:
  explicit ControllerInput(engine::Input& input) : input_(input) {}
  ~ControllerInput();
  ControllerInput(const ControllerInput&) = delete;
  ControllerInput& operator=(const ControllerInput&) = delete;

  /// A controller was plugged in (SDL device index): opened, when SDL's controller support runs.
  void DeviceAdded(int deviceIndex);
  /// A controller went away (SDL instance id): closed, and its held keys let go.
  void DeviceRemoved(int instanceId);
  /// A button (SDL_GameControllerButton) went down or up.
  void Button(int button, bool down);
  /// An axis (SDL_GameControllerAxis) moved to `value` (-32768..32767).
  void Axis(int axis, int value);
  /// Lets go of every direction and button held (focus lost, controller gone).
  void ReleaseEverything();
  /// How many controllers are open.
  std::size_t OpenCount() const { return open_.size(); }

  /// The engine key of a controller button, or KeyCode::None for buttons the game does not read.
  static engine::KeyCode KeyOf(int button);

 private:
  enum Direction { kLeft, kRight, kUp, kDown, kDirections };
  void SetDirection(Direction direction, std::array<bool, kDirections>& source, bool held);

  engine::Input& input_;
  std::vector<_SDL_GameController*> open_;
  std::array<bool, kDirections> dpad_{};
  std::array<bool, kDirections> stick_{};
};

}  // namespace app
