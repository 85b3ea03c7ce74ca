#pragma once
// Turns the two SDK settings into module objects: a new analytics module for
// the analytics choice and a new advert module for the advert choice. Values
// outside the known choices fall back to the develop modules.

#include <memory>

#include "game/core/Singleton.h"
#include "game/sdk/ADInterface.h"
#include "game/sdk/ADSDK.h"
#include "game/sdk/DataAnalyticsInterface.h"
#include "game/sdk/DataAnalyticsSDK.h"

namespace game {

class SDKFactory : public Singleton<SDKFactory> {
 public:
  /// A new analytics module: Osprey, Meridian for MD, else the develop module.
  std::unique_ptr<DataAnalyticsInterface> CreateDataAnalytics(DataAnalyticsSDK sdk) const;
  /// A new advert module: the MaxAd placeholder, else the develop module.
  std::unique_ptr<ADInterface> CreateAD(ADSDK adType) const;

 private:
  friend class Singleton<SDKFactory>;
  SDKFactory() = default;
};

}  // namespace game
