#pragma once
// The stored coin balance: loaded once from "TotalMoney" when its container
// sets it up, and saved under the same key on every change. A change is saved
// as what it adds or spends, so that a second copy of the game on the same
// prefs file keeps its earnings; the balance in memory is this run's own.

#include "engine/storage/BindableValue.h"
#include "engine/storage/Model.h"
#include "game/coins/ICoinModel.h"

namespace game {

class CoinModel : public ICoinModel, public engine::Model {
 public:
  engine::BindableValue<float>& Coin() override { return coin_; }

 protected:
  /// Loads the stored balance without notifying, then saves every change.
  void OnInit() override;

 public:
  /// The most a stored balance may hold; a larger one (a damaged file) reads as this.
  static constexpr float kMaxStoredCoins = 1e12f;

 private:
  engine::BindableValue<float> coin_{0.0f};
  float saved_ = 0.0f;  // the balance the last save accounted for
};

}  // namespace game
