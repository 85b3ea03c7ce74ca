#pragma once
// What the upgrade feature offers of its model: the three track levels as
// values that tell their listeners when they change, the upgrade tables, and
// the levels by track.

#include <map>
#include <memory>

#include "engine/storage/BindableValue.h"
#include "game/progression/CreatePlayerData.h"
#include "game/progression/UpgradeType.h"

namespace game {

class IPlayerModel {
 public:
  virtual ~IPlayerModel() = default;
  virtual engine::BindableValue<int>& PlayerSpeedLevel() = 0;
  virtual engine::BindableValue<int>& PlayerCapacityLevel() = 0;
  virtual engine::BindableValue<int>& PlayerIncomeLevel() = 0;
  /// The upgrade tables; holds null when the data asset could not be loaded.
  virtual engine::BindableValue<std::shared_ptr<CreatePlayerData>>& PlayerData() = 0;
  /// The level value of each track.
  virtual std::map<UpgradeType, engine::BindableValue<int>*>& UpgradeTypeLevelDic() = 0;
};

}  // namespace game
