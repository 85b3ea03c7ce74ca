/*
 * Owns the two modules and starts them, analytics first. The accessors fill an empty slot with a
 * develop module.
 */
#include "game/sdk/SDKManager.h"

#include "engine/core/Log.h"
#include "game/sdk/SDKFactory.h"

namespace game {

void SDKManager::Init(DataAnalyticsSDK dataAnalytics, ADSDK ad, std::function<void()> readyAction) {
  // Both modules exist before either starts, because a ready callback can run inside the analytics
  // Init and may ask for AD().
  dataAnalyticsModule = SDKFactory::Instance().CreateDataAnalytics(dataAnalytics);
  adModule = SDKFactory::Instance().CreateAD(ad);
  dataAnalyticsModule->Init(std::move(readyAction));
  adModule->Init();
}

// The fallback is kept but not started. A later Init replaces it, which ends references handed out
// earlier.
DataAnalyticsInterface& SDKManager::DataAnalytics() {
  if (!dataAnalyticsModule) {
    engine::Log::Error(
        "SDKManager: the analytics module was asked for before SDKManager.Init made one; "
        "using the develop module (start the SDK first)");
    dataAnalyticsModule = SDKFactory::Instance().CreateDataAnalytics(DataAnalyticsSDK::None);
  }
  return *dataAnalyticsModule;
}

ADInterface& SDKManager::AD() {
  if (!adModule) {
    engine::Log::Error(
        "SDKManager: the advert module was asked for before SDKManager.Init made one; "
        "using the develop module (start the SDK first)");
    adModule = SDKFactory::Instance().CreateAD(ADSDK::None);
  }
  return *adModule;
}

}  // namespace game
