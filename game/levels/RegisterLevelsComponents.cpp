#include "game/levels/RegisterLevelsComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"

namespace game {

void RegisterLevelsComponents(engine::ComponentRegistry& registry) {
  registry.Register<LevelMessage>();
  registry.Register<LevelManager>();
}

}  // namespace game
