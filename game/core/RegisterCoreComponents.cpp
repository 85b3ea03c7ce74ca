/*
 * Makes GameManager known to the component registry the caller passes in.
 */
#include "game/core/RegisterCoreComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/core/GameManager.h"

namespace game {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameManager>();
}

}  // namespace game
