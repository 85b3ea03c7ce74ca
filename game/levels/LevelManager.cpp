#include "game/levels/LevelManager.h"

namespace game {

void LevelManager::Awake() {}
std::int32_t LevelManager::challengeLevelNum() const {
  return {};
}
void LevelManager::challengeLevelNum(std::int32_t /*value*/) {}
std::int32_t LevelManager::challengeHardLevelNum() const {
  return {};
}
void LevelManager::challengeHardLevelNum(std::int32_t /*value*/) {}
std::int32_t LevelManager::bossLevelNum() const {
  return {};
}
void LevelManager::bossLevelNum(std::int32_t /*value*/) {}
void LevelManager::StartLevel() {}
void LevelManager::LoadLevel(int /*levelIndex*/) {}
void LevelManager::ReStartLevel() {}
void LevelManager::NextLevel() {}
void LevelManager::PreviousLevel() {}
void LevelManager::LoadChallengeLevel(int /*level*/) {}
void LevelManager::LoadChallengeHardLevel(int /*level*/) {}
void LevelManager::LoadBossLevel() {}
void LevelManager::SetLevelTitle(int /*level*/) {}
void LevelManager::DestroyCurrentLevel() {}
void LevelManager::SetMaxLevelCount(int /*stars*/) {}
bool LevelManager::CheckCurrentLevelIsMaxLevel(int /*level*/) const {
  return {};
}

}  // namespace game
