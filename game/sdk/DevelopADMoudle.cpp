/*
 * Logs each rewarded-video call and grants the reward synchronously, inside the show call itself.
 */
#include "game/sdk/DevelopADMoudle.h"

#include "engine/core/Log.h"

namespace game {

void DevelopADMoudle::Init() {
  engine::Log::Info("开发者广告模式:Init");
}

void DevelopADMoudle::LoadRewardedAd() {
  engine::Log::Info("开发者广告模式:LoadRewardedAd");
}

bool DevelopADMoudle::IsRewardedAdReady() {
  engine::Log::Info("开发者广告模式:IsRewardedAdReady");
  return true;
}

void DevelopADMoudle::ShowRewardVideo_CallBack(std::function<void()> callBack) {
  engine::Log::Info("开发者广告模式:ShowRewardVideo_CallBack");
  // Calling an empty std::function would throw std::bad_function_call, hence the test.
  if (callBack) callBack();
}

}  // namespace game
