#pragma once
// The player's upgrade levels, one per track, each loaded from its stored key
// when the container sets the model up and saved under that key on every
// change, with the upgrade tables loaded from the player data package.

#include "engine/storage/Model.h"
#include "game/progression/IPlayerModel.h"

namespace game {

class PlayerModel : public IPlayerModel, public engine::Model {
 public:
  /// The package and asset the upgrade tables come from.
  static constexpr const char* PlayerDataAssetName = "PlayerData";

  engine::BindableValue<int>& PlayerSpeedLevel() override { return speed_; }
  engine::BindableValue<int>& PlayerCapacityLevel() override { return capacity_; }
  engine::BindableValue<int>& PlayerIncomeLevel() override { return income_; }
  engine::BindableValue<std::shared_ptr<CreatePlayerData>>& PlayerData() override { return data_; }
  std::map<UpgradeType, engine::BindableValue<int>*>& UpgradeTypeLevelDic() override {
    return levels_;
  }

 protected:
  /// Indexes the levels, loads the tables, reads the stored levels, then saves changes.
  void OnInit() override;

 private:
  engine::BindableValue<int> speed_{0};
  engine::BindableValue<int> capacity_{0};
  engine::BindableValue<int> income_{0};
  engine::BindableValue<std::shared_ptr<CreatePlayerData>> data_;
  std::map<UpgradeType, engine::BindableValue<int>*> levels_;
};

}  // namespace game
