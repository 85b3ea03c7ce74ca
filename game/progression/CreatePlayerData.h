#pragma once
// The player's upgrade tables, shipped as the data asset "PlayerData" of the
// package "_data/playerdata.asset": for each track the list of its levels,
// from level 0 up to the maximum. Init indexes the three lists by track.
// Package files give it as the kind "playerdata", whose data is
//   {"PlayerSpeedDatas": [{"NeedMoney": 100, "Value": 3.0}, ...],
//    "PlayerCapacityDatas": [...], "PlayerIncomeDatas": [...]}

#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/DataMessage.h"
#include "game/progression/UpgradeType.h"

namespace game {

class CreatePlayerData {
 public:
  /// The kind name of this asset in package files.
  static constexpr const char* AssetKind = "playerdata";

  std::vector<DataMessage> PlayerSpeedDatas;
  std::vector<DataMessage> PlayerCapacityDatas;
  std::vector<DataMessage> PlayerIncomeDatas;
  /// The three lists by track, built by Init.
  std::map<UpgradeType, std::vector<DataMessage>*> playerDatas;

  CreatePlayerData() = default;
  CreatePlayerData(const CreatePlayerData&) = delete;
  CreatePlayerData& operator=(const CreatePlayerData&) = delete;

  /// Indexes the three lists by track.
  void Init();

  /// Reads the package data of this kind; throws engine::FieldError on bad data.
  static std::shared_ptr<CreatePlayerData> FromJson(const nlohmann::json& data);
  /// Teaches the program's package kinds to read this asset.
  static void RegisterPackageKind();
};

}  // namespace game
