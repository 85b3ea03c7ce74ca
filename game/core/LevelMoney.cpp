/*
 * Gives a default-built record its random coin count.
 */
#include "game/core/LevelMoney.h"

#include "engine/core/Engine.h"

namespace game {

LevelMoney::LevelMoney() : count(1) {
  if (engine::Engine* running = engine::Engine::CurrentOrNull()) {
    // The upper bound is exclusive, so this draws 1 or 2.
    count = running->random.Range(1, 3);
  } else {
    engine::Log::Error(
        "LevelMoney: no engine is running, so no random coin count could be drawn; the "
        "record counts 1 coin (build records while an engine runs)");
  }
}

}  // namespace game
