#pragma once
// The placeholder for an advert network that is not in the build yet. It has
// no rewarded video to offer, so it says none is ready (a panel that asked
// keeps its coin buttons instead of waiting for a reward that never comes) and
// never calls a reward back. Interstitials are reported ready and showing one
// does nothing, which costs the player nothing.

#include "game/sdk/ADInterface.h"

namespace game {

class MaxMoudle : public ADInterface {
 public:
  void Init() override {}
  void LoadRewardedAd() override {}
  /// No advert network, so no rewarded video.
  bool IsRewardedAdReady() override { return false; }
  /// Never earns the reward: the callback is not called.
  void ShowRewardVideo_CallBack(std::function<void()> /*callBack*/) override {}
  bool IsInterstitialReady() override { return true; }
  void ShowInterstit() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
};

}  // namespace game
