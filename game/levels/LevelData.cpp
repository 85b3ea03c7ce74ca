#include "game/levels/LevelData.h"

namespace game {

void LevelData::Init(engine::Node& /*root*/) {}

}  // namespace game
