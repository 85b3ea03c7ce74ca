#include "game/plug/RegisterPlugComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugSocketManager.h"

namespace game {

void RegisterPlugComponents(engine::ComponentRegistry& registry) {
  registry.Register<PlugCtrl>();
  registry.Register<PlugManager>();
  registry.Register<PlugSocketManager>();
}

}  // namespace game
