#pragma once
// What the coin feature offers of its model: the balance, as a value that
// tells its listeners when it changes.

#include "engine/storage/BindableValue.h"

namespace game {

class ICoinModel {
 public:
  virtual ~ICoinModel() = default;
  /// The balance.
  virtual engine::BindableValue<float>& Coin() = 0;
};

}  // namespace game
