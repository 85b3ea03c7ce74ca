/*
 * Turns the upgrade tables' package JSON into an object holding one level list per track. FromJson
 * fills and checks the lists, and Init must run afterwards to make them reachable by track. Bad
 * input ends in a FieldError, so no half-read object is handed out.
 */
#include "game/progression/CreatePlayerData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPackageKinds.h"
#include "engine/fields/FieldCodec.h"
#include "engine/fields/NoReferencesContext.h"

namespace game {

// The map points at this object's own vectors, so the pointers last only as long as the object,
// and a copied map would still refer to the original.
void CreatePlayerData::Init() {
  playerDatas[UpgradeType::PlayerSpeed] = &PlayerSpeedDatas;
  playerDatas[UpgradeType::PlayerCapacity] = &PlayerCapacityDatas;
  playerDatas[UpgradeType::PlayerIncome] = &PlayerIncomeDatas;
}

std::shared_ptr<CreatePlayerData> CreatePlayerData::FromJson(const nlohmann::json& data) {
  if (!data.is_object()) throw engine::FieldError("expected an object with the three level lists");
  auto out = std::make_shared<CreatePlayerData>();
  engine::NoReferencesContext context;
  const std::pair<const char*, std::vector<DataMessage>*> lists[] = {
      {"PlayerSpeedDatas", &out->PlayerSpeedDatas},
      {"PlayerCapacityDatas", &out->PlayerCapacityDatas},
      {"PlayerIncomeDatas", &out->PlayerIncomeDatas}};
  for (const auto& [key, list] : lists) {
    if (!data.contains(key))
      throw engine::FieldError(std::string("expected the level list \"") + key + "\"");
    try {
      engine::FieldCodec<std::vector<DataMessage>>::Read(data.at(key), *list, context);
    } catch (const engine::FieldError& e) {
      throw e.Nested(key);
    }
    // Prices are checked by index so the error can name the entry: a negative price in the third
    // speed level reports "/PlayerSpeedDatas/2/NeedMoney".
    for (std::size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].NeedMoney < 0)
        throw engine::FieldError("expected a price of 0 or more",
                                 std::string("/") + key + "/" + std::to_string(i) + "/NeedMoney");
  }
  return out;
}

void CreatePlayerData::RegisterPackageKind() {
  engine::AssetPackageKinds::Global().Register<CreatePlayerData>(AssetKind, &FromJson);
}

}  // namespace game
