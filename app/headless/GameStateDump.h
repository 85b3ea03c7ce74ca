#pragma once
// The game's own part of the runner's dump: the game state, the coin balance,
// the level in play, the registered panels, the HUD buttons, and every plug and
// socket of the level with the screen point a script can aim at. Read from the
// game's singletons between frames. Only a scene with a GameManager gets these
// keys; there, any other singleton the scene lacks reads as null.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

namespace app {

class GameStateDump {
 public:
  /// Adds the game's keys (gameState, coins, level, panels, hud, plugs, sockets)
  /// to `dump`; screen points count pixels from the top-left of a screen
  /// `screenHeight` pixels high.
  static void AddTo(nlohmann::json& dump, int screenHeight);
};

}  // namespace app
