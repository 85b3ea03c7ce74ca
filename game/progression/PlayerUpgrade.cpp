/*
 * Keys the model by its interface, so lookups name IPlayerModel rather than the concrete class.
 */
#include "game/progression/PlayerUpgrade.h"

#include <memory>

#include "game/progression/IPlayerModel.h"
#include "game/progression/PlayerModel.h"

namespace game {

void PlayerUpgrade::OnInit() {
  Register<IPlayerModel>(std::make_shared<PlayerModel>());
}

}  // namespace game
