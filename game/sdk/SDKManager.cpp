#include "game/sdk/SDKManager.h"

namespace game {

void SDKManager::Init(DataAnalyticsSDK /*dataAnalytics*/, ADSDK /*ad*/,
                      std::function<void()> /*readyAction*/) {}

}  // namespace game
