/*
 * Registers StoreReviewManager as a component type and binds its maxLevelCount member to the field
 * name "maxLevelCount".
 */
#include "game/sdk/RegisterSdkComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/sdk/StoreReviewManager.h"

namespace game {

void RegisterSdkComponents(engine::ComponentRegistry& registry) {
  registry.Register<StoreReviewManager>().Field("maxLevelCount",
                                                &StoreReviewManager::maxLevelCount);
}

}  // namespace game
