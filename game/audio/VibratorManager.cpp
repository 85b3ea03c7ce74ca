#include "game/audio/VibratorManager.h"

namespace game {

void VibratorManager::Trigger(int /*level*/) {}

}  // namespace game
