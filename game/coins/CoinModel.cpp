/*
 * Restores the balance, passing 0 as the fallback, before attaching the listener that saves later
 * changes.
 */
#include "game/coins/CoinModel.h"

#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"

namespace game {

void CoinModel::OnInit() {
  coin_.SetWithoutNotify(DataStorage::GetFloat(NameCode::TotalMoney, 0.0f));
  coin_.Register([](const float& value) { DataStorage::SaveFloat(NameCode::TotalMoney, value); });
}

}  // namespace game
