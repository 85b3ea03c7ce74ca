#pragma once
// What every advert module offers the game: rewarded videos, interstitials and
// the banner.

#include <functional>

namespace game {

class ADInterface {
 public:
  virtual ~ADInterface() = default;
  /// Starts the module.
  virtual void Init() = 0;
  /// Asks for the next rewarded video.
  virtual void LoadRewardedAd() = 0;
  /// Whether a rewarded video can be shown now.
  virtual bool IsRewardedAdReady() = 0;
  /// Shows a rewarded video; `callBack` runs once the reward is earned.
  virtual void ShowRewardVideo_CallBack(std::function<void()> callBack) = 0;
  /// Whether an interstitial can be shown now.
  virtual bool IsInterstitialReady() = 0;
  /// Shows an interstitial.
  virtual void ShowInterstit() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace game
