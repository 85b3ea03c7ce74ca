#pragma once
// The coin feature's model container: makes the one coin model and hands it
// out as ICoinModel. Each engine has its own (ModelContainer::Of<CoinCon>()).

#include "engine/storage/ModelContainer.h"

namespace game {

class CoinCon : public engine::ModelContainer {
 protected:
  /// Registers the coin model under ICoinModel.
  void OnInit() override;
};

}  // namespace game
