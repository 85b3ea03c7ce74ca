#pragma once
// The upgrade feature's model container: it holds the player's upgrade model
// and hands it out as IPlayerModel. Each engine has its own
// (ModelContainer::Of<PlayerUpgrade>()).

#include "engine/storage/ModelContainer.h"

namespace game {

class PlayerUpgrade : public engine::ModelContainer {
 protected:
  /// Registers a new PlayerModel as IPlayerModel.
  void OnInit() override;
};

}  // namespace game
