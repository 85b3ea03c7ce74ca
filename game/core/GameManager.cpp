/*
 * Gives these GameManager methods empty bodies: calling them changes no state, and the LevelState
 * records passed in are neither read nor altered.
 */
#include "game/core/GameManager.h"

namespace game {

void GameManager::Awake() {}
void GameManager::Start() {}
void GameManager::Update() {}
void GameManager::InitSDK() {}
void GameManager::MrdReadyAction() {}
void GameManager::ChangeGameState(GameState /*state*/) {}
void GameManager::ChangeGameState(LevelState& /*levelState*/) {}
void GameManager::Success(LevelState& /*levelState*/) {}
void GameManager::LevelFail(LevelState& /*levelState*/) {}
void GameManager::InitLevelData() {}

}  // namespace game
