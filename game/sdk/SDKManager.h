#pragma once
// The one door to the publisher's SDK: creates the analytics and advert modules
// that the two settings choose and starts them. Other code reaches the modules
// through the two fields.

#include <functional>
#include <memory>

#include "game/core/Singleton.h"
#include "game/sdk/ADInterface.h"
#include "game/sdk/ADSDK.h"
#include "game/sdk/DataAnalyticsInterface.h"
#include "game/sdk/DataAnalyticsSDK.h"

namespace game {

class SDKManager : public Singleton<SDKManager> {
 public:
  std::unique_ptr<DataAnalyticsInterface> dataAnalyticsModule;
  std::unique_ptr<ADInterface> adModule;

  /// Creates and starts both modules; a throw reaches the caller.
  void Init(DataAnalyticsSDK dataAnalytics, ADSDK ad, std::function<void()> readyAction = {});

  /// The analytics module; before Init (or after an Init that failed early) a
  /// develop module, created with an error line, so callers never meet null.
  DataAnalyticsInterface& DataAnalytics();
  /// The advert module, with the same fallback.
  ADInterface& AD();

 private:
  friend class Singleton<SDKManager>;
  SDKManager() = default;
};

}  // namespace game
