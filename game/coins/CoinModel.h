#pragma once
// The stored coin balance: loaded once from "TotalMoney" when its container
// sets it up, and saved under the same key on every change.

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

 private:
  engine::BindableValue<float> coin_{0.0f};
};

}  // namespace game
