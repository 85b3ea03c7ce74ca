#pragma once
// The game's own part of the runner's dump: the game state, the coin balance,
// the level in play, the registered panels, the HUD buttons, and every plug and
// socket of the level with the screen point a script can aim at. Read from the
// game's singletons between frames. Only a scene with a GameManager gets these
// keys; there, any other singleton the scene lacks reads as null.
//
// Scenes of the walking template (those with a node tagged "Player") also get
// the character's place, the time scale, the live virtual camera when a camera
// brain exists and the grid's occupancy when a GridManager exists; each of
// these keys is left out when its subject is missing.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

namespace app {

class GameStateDump {
 public:
  /// Adds the game's keys (gameState, coins, level, panels, hud, plugs, sockets;
  /// player, timeScale, liveCamera, grid) to `dump`; screen points count pixels from the top-left
  /// of a screen `screenHeight` pixels high.
  static void AddTo(nlohmann::json& dump, int screenHeight);
};

}  // namespace app
