#include "game/plug/PlugManager.h"

namespace game {

void PlugManager::Awake() {}
void PlugManager::AddSwitchOnPlug(PlugCtrl* /*plug*/) {}
void PlugManager::RemoveSwitchOnPlug(PlugCtrl* /*plug*/) {}

}  // namespace game
