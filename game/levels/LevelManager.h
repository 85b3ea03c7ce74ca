#pragma once
// Knows which level is played and swaps level copies in and out under the
// "LevelParent" node: normal levels by number (random replays after the last
// template), challenge and boss levels, restarts and the HUD title.

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/LevelType.h"
#include "game/core/SingletonManager.h"

namespace game {

class LevelMessage;

class LevelManager : public SingletonManager<LevelManager> {
  COMPONENT_TYPE(LevelManager)

 public:
  /// Templates of the normal levels; entry i - 1 is level i.
  std::vector<engine::Ref<engine::Node>> levels;
  std::vector<engine::Ref<engine::Node>> challengeEasyLevelRes;
  std::vector<engine::Ref<engine::Node>> challengeHardLevelRes;
  std::vector<engine::Ref<engine::Node>> bossLevelRes;

  engine::Ref<engine::Node> levelParent;
  engine::Ref<engine::Node> currentLevel;
  engine::Ref<LevelMessage> levelMessage;
  /// The normal level the player is on, from 1.
  std::int32_t levelNum = 1;
  LevelType levelType = LevelType::NormaLevel;
  /// 1-based index into `levels` of the current normal level's template.
  std::int32_t saveLevelIndex = 0;

  void Awake() override;

  /// The level copy in play, or null.
  engine::Node* CurrentLevel() const { return currentLevel.Get(); }

  // Stored level numbers (read with default 1, written through).
  std::int32_t challengeLevelNum() const;
  void challengeLevelNum(std::int32_t value);
  std::int32_t challengeHardLevelNum() const;
  void challengeHardLevelNum(std::int32_t value);
  std::int32_t bossLevelNum() const;
  void bossLevelNum(std::int32_t value);

  /// Starts normal level `levelNum` (a started notice goes to the SDK).
  void StartLevel();
  /// Loads normal template `levelIndex` (1-based).
  void LoadLevel(int levelIndex);
  /// Plays the current normal level again from the same template.
  void ReStartLevel();
  /// One level up, stored, started.
  void NextLevel();
  /// One level down, stored, started.
  void PreviousLevel();
  void LoadChallengeLevel(int level);
  void LoadChallengeHardLevel(int level);
  void LoadBossLevel();
  /// Writes the HUD title for number `level`.
  void SetLevelTitle(int level);
  void DestroyCurrentLevel();
  /// Records progress after a won normal level.
  void SetMaxLevelCount(int stars);
  /// Whether `level` is at least the highest normal level reached.
  bool CheckCurrentLevelIsMaxLevel(int level) const;
  bool CheckBossLevel() const { return false; }
};

}  // namespace game
