#include "game/GameComponents.h"

#include "game/common/CurrentTime.h"
#include "game/common/DebugManager.h"
#include "game/common/DicManager.h"
#include "game/common/LPoolManager.h"
#include "game/core/FuncManager.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // game/core
  registry.Register<FuncManager>();

  // game/common
  registry.Register<DebugManager>().Field("logEnabled", &DebugManager::logEnabled);
  registry.Register<LPoolManager>().Field("pools", &LPoolManager::pools);
  registry.Register<DicManager>();
  registry.Register<CurrentTime>();
}

}  // namespace game
