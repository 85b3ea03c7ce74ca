#include "game/guide/RegisterGuideComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/guide/GuideManager.h"

namespace game {

void RegisterGuideComponents(engine::ComponentRegistry& registry) {
  registry.Register<GuideManager>();
}

}  // namespace game
