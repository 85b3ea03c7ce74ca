#pragma once
// Starts the made level a code names: reads the code, has the level maker make
// it (proved by the game's loader and solver), keeps its template in the asset
// library and hands it to the level manager. A code that cannot be read or made
// leaves the level in play as it is and says why.

#include <string>

#include "game/levelmaker/LevelCode.h"

namespace engine {
class Engine;
}

namespace game {

class LevelCodePlayer {
 public:
  /// Plays the level of `code`; false with `problem` saying why when it cannot.
  static bool Play(engine::Engine& engine, const std::string& code, std::string& problem);
  /// The same, and `reading` is what reading the code gave (a good reading whose level
  /// could not be made still has its value).
  static bool Play(engine::Engine& engine, const std::string& code, std::string& problem,
                   LevelCodeReading& reading);
};

}  // namespace game
