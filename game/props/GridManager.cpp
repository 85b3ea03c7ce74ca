#include "game/props/GridManager.h"

namespace game {

void GridManager::InitData() {}

}  // namespace game
