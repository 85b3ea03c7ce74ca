#include "game/coins/CoinModel.h"

#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"

namespace game {

void CoinModel::OnInit() {
  saved_ = DataStorage::GetFloatInRange(NameCode::TotalMoney, 0.0f, 0.0f, kMaxStoredCoins);
  coin_.SetWithoutNotify(saved_);
  coin_.Register([this](const float& value) {
    // In double the difference of two floats is exact, so one process alone stores `value`.
    DataStorage::AddFloat(NameCode::TotalMoney, double{value} - double{saved_}, value);
    saved_ = value;
  });
}

}  // namespace game
