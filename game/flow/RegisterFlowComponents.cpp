/*
 * Makes GameManager loadable from a scene, with three fields the scene may set. The enum names let
 * its SDK and AD choices be written as text, in the same spellings the launch settings accept.
 */
#include "game/flow/RegisterFlowComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/FieldCodec.h"
#include "game/flow/GameManager.h"

ENUM_NAMES(game::DataAnalyticsSDK, {game::DataAnalyticsSDK::None, "None"},
           {game::DataAnalyticsSDK::MD, "MD"}, {game::DataAnalyticsSDK::Osprey, "Osprey"})
ENUM_NAMES(game::ADSDK, {game::ADSDK::None, "None"}, {game::ADSDK::MaxAd, "MaxAd"})

namespace game {

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameManager>()
      .Field("SDK", &GameManager::SDK)
      .Field("AD", &GameManager::AD)
      .Field("interAdTime", &GameManager::interAdTime);
}

}  // namespace game
