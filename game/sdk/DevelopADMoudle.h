#pragma once
// The advert module of a build without an advert network: every rewarded
// video counts as watched at once, so rewards are granted straight away;
// there is never an interstitial or a banner.

#include "game/sdk/ADInterface.h"

namespace game {

class DevelopADMoudle : public ADInterface {
 public:
  void Init() override;
  void LoadRewardedAd() override;
  bool IsRewardedAdReady() override;
  void ShowRewardVideo_CallBack(std::function<void()> callBack) override;
  bool IsInterstitialReady() override { return false; }
  void ShowInterstit() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
};

}  // namespace game
