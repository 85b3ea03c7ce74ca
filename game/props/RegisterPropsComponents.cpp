#include "game/props/RegisterPropsComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/props/EndLineParent.h"
#include "game/props/GridManager.h"

namespace game {

void RegisterPropsComponents(engine::ComponentRegistry& registry) {
  registry.Register<GridManager>().Field("W", &GridManager::W).Field("H", &GridManager::H);
  registry.Register<EndLineParent>();
}

}  // namespace game
