/*
 * Makes a new module on each call and hands its ownership to the caller, who must also call Init
 * on it.
 */
#include "game/sdk/SDKFactory.h"

#include "game/sdk/DevelopADMoudle.h"
#include "game/sdk/DevelopMoudle.h"
#include "game/sdk/MaxMoudle.h"
#include "game/sdk/MeridianModule.h"
#include "game/sdk/OspreyModule.h"

namespace game {

std::unique_ptr<DataAnalyticsInterface> SDKFactory::CreateDataAnalytics(
    DataAnalyticsSDK sdk) const {
  switch (sdk) {
    case DataAnalyticsSDK::Osprey:
      return std::make_unique<OspreyModule>();
    case DataAnalyticsSDK::MD:
      return std::make_unique<MeridianModule>();
    // DataAnalyticsSDK::None lands here as well, so the result is never null.
    default:
      return std::make_unique<DevelopMoudle>();
  }
}

std::unique_ptr<ADInterface> SDKFactory::CreateAD(ADSDK adType) const {
  if (adType == ADSDK::MaxAd) return std::make_unique<MaxMoudle>();
  return std::make_unique<DevelopADMoudle>();
}

}  // namespace game
