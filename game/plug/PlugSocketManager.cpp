#include "game/plug/PlugSocketManager.h"

namespace game {

void PlugSocketManager::Awake() {}
void PlugSocketManager::AddSwitchOnPlug(PlugSocket* /*socket*/) {}
void PlugSocketManager::RemoveSwitchOnPlug(PlugSocket* /*socket*/) {}

}  // namespace game
