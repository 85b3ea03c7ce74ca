/*
 * Supplies CoinModel as the implementation behind ICoinModel when the container initialises.
 */
#include "game/coins/CoinCon.h"

#include <memory>

#include "game/coins/CoinModel.h"
#include "game/coins/ICoinModel.h"

namespace game {

void CoinCon::OnInit() {
  Register<ICoinModel>(std::make_shared<CoinModel>());
}

}  // namespace game
