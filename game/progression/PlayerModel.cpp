/*
 * Fills the model in OnInit: the level map first, then the upgrade tables, then the stored levels.
 * A missing loader is logged and leaves the tables null, while the levels still load and save.
 */
#include "game/progression/PlayerModel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/common/AssetBundleLoader.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"

namespace game {

void PlayerModel::OnInit() {
  levels_ = {{UpgradeType::PlayerSpeed, &speed_},
             {UpgradeType::PlayerCapacity, &capacity_},
             {UpgradeType::PlayerIncome, &income_}};

  std::shared_ptr<CreatePlayerData> data;
  if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
    data = loader->LoadAssetBundle<CreatePlayerData>(NameCode::AB_PlayerData, PlayerDataAssetName);
  } else {
    engine::Log::Error(std::string("PlayerModel: no AssetBundleLoader in the scene, so the "
                                   "upgrade tables of \"") +
                       NameCode::AB_PlayerData +
                       "\" were not loaded; place an AssetBundleLoader before the upgrade "
                       "controller");
  }
  // Indexed before it is published, so whoever reads the tables finds the track map ready.
  if (data) data->Init();
  data_.SetWithoutNotify(std::move(data));

  const std::pair<engine::BindableValue<int>*, const char*> stored[] = {
      {&speed_, NameCode::PlayerSpeedLevel},
      {&capacity_, NameCode::PlayerCapacityLevel},
      {&income_, NameCode::PlayerIncomeLevel}};
  for (const auto& [level, key] : stored) {
    // Loaded silently and before the save listener is added, so reading a level doesn't write it
    // straight back. A missing key gives level 0.
    level->SetWithoutNotify(DataStorage::GetInt(key, 0));
    level->Register(
        [key = std::string(key)](const int& value) { DataStorage::SaveInt(key, value); });
  }
}

}  // namespace game
