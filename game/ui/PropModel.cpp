/*
 * A prop is paid in one of two ways, chosen anew at each press from the game manager's advert
 * setting. In coin mode the price is taken and the action runs before the call returns; in advert
 * mode the action is handed to the advert module. Every refusal is logged and leaves both the
 * wallet and the action untouched.
 */
#include "game/ui/PropModel.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/coins/CoinManager.h"
#include "game/flow/GameManager.h"
#include "game/sdk/SDKManager.h"

namespace game {

void PropModel::Show() {
  if (showCondition && !showCondition()) return;
  if (button) button->GetNode().SetActive(true);
}

void PropModel::Hide() {
  if (button) button->GetNode().SetActive(false);
  if (Tips) Tips->SetActive(false);
}

bool PropModel::AdvertMode() {
  const GameManager* game = GameManager::Instance();
  return game && game->AD != ADSDK::None;
}

void PropModel::AdBtnAction(std::function<void()> action) {
  if (AdvertMode()) {
    ADInterface* ads = SDKManager::Instance().adModule.get();
    if (!ads) {
      engine::Log::Error(
          "PropModel: advert mode but the SDK has no advert module; the prop "
          "was not used (check that SDKManager.Init ran with the AD setting)");
      return;
    }
    try {
      // The action is moved away here, so it can't be used after this call. An exception from the
      // module ends in the log instead of reaching the button's click.
      ads->ShowRewardVideo_CallBack(std::move(action));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("PropModel: the rewarded video failed to start: ") + e.what());
    }
    return;
  }
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) {
    engine::Log::Error(
        "PropModel: no CoinManager is live, so the prop cannot be paid; place "
        "the coin manager in the scene");
    return;
  }
  const float balance = wallet->Coin();
  // A balance equal to the price is enough: 30 coins at a cost of 30 leave 0.
  if (balance < static_cast<float>(Cost)) {
    engine::Log::Info("PropModel: balance " + std::to_string(static_cast<int>(balance)) +
                      " does not cover the price " + std::to_string(Cost) +
                      "; the prop was not used");
    return;
  }
  wallet->Coin(balance - static_cast<float>(Cost));
  if (action) action();
}

}  // namespace game
