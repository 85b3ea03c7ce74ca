#include "game/coins/RegisterCoinsComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/coins/CoinManager.h"

namespace game {

void RegisterCoinsComponents(engine::ComponentRegistry& registry) {
  registry.Register<CoinManager>();
}

}  // namespace game
