#pragma once
// Knows which level is played and swaps level copies in and out under the
// "LevelParent" node: normal levels by number (random replays after the last
// template), challenge and boss levels, restarts and the HUD title.
//
// Guards where the numbers could go wrong: a stored level number below 1
// reads as 1 and the previous level of level 1 is level 1; after the last
// template the replay draws from the eighth template on, or from the last one
// when the list is shorter; a number outside its list is refused with an error
// line and the level in play stays.

#include <cstdint>
#include <string>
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
  /// The highest level number read back from storage: far past any player's progress,
  /// and far enough below the int range that the next level's + 1 never wraps.
  static constexpr std::int32_t kMostLevelNum = 1'000'000;
  /// The normal level the player is on, from 1.
  std::int32_t levelNum = 1;
  LevelType levelType = LevelType::NormaLevel;
  /// 1-based index into `levels` of the current normal level's template.
  std::int32_t saveLevelIndex = 0;

  /// Creation: registers, makes "LevelParent" and reads the stored level number.
  void Awake() override;

  /// The level copy in play, or null.
  engine::Node* CurrentLevel() const { return currentLevel.Get(); }
  /// How many level copies have been made; what waits for a level's end checks it
  /// did not change meanwhile (a debug key may load another level under a reward).
  std::uint32_t LoadCount() const { return loadCount_; }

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
  /// One level up, stored, started; from a made level, back to the player's own level.
  void NextLevel();
  /// One level down, stored, started.
  void PreviousLevel();
  /// Plays won level `level` again (from the level map) without touching the player's
  /// place: the stored "LevelNum" keeps its meaning, `levelNum` holds the replayed number
  /// until the replay ends. A level at or past the player's own only ends a replay.
  void ReplayLevel(int level);
  /// Whether a won level is being replayed.
  bool Replaying() const { return replayReturn_ > 0; }
  /// The normal level the player is on, also during a replay.
  std::int32_t PlayerLevelNum() const { return Replaying() ? replayReturn_ : levelNum; }
  /// Ends a replay and starts the player's own level again; nothing outside one.
  void EndReplay();
  /// Loads easy challenge level `level` (stored as the easy number).
  void LoadChallengeLevel(int level);
  /// Loads hard challenge level `level` (stored as the hard number).
  void LoadChallengeHardLevel(int level);
  /// Loads the next boss level and advances the stored boss number.
  void LoadBossLevel();
  /// Plays a made level (its template kept by the asset library) under its code. It plays
  /// like a normal level, but leaves the player's progress alone: the stored level number,
  /// the highest level reached and the template index stay as they are.
  void LoadMadeLevel(engine::Node& original, const std::string& code);
  /// The code of the made level in play, or empty when a listed level is in play.
  const std::string& MadeLevelCode() const { return madeCode_; }
  /// The template of the made level in play (its limit as it starts), or null.
  const engine::Node* MadeLevelTemplate() const {
    return madeCode_.empty() ? nullptr : madeTemplate_.Get();
  }
  /// Leaves a won made level for the player's own level (the stored number, not the next).
  void LeaveMadeLevel();
  /// Writes the HUD title for number `level`.
  void SetLevelTitle(int level);
  /// The title of level `level` of a type: "Level 07", "Boss 11", "Challenge 03".
  static std::string LevelTitle(LevelType type, int level);
  /// Queues the level copy in play for destruction.
  void DestroyCurrentLevel();
  /// Records progress after a won normal level.
  void SetMaxLevelCount(int stars);
  /// Whether `level` is at least the highest normal level reached.
  bool CheckCurrentLevelIsMaxLevel(int level) const;
  /// Always false: a boss level comes from the boss offer after a win
  /// (BossLevelOffer, UIBossPanel), never from the level count.
  bool CheckBossLevel() const { return false; }

 private:
  int ReplayIndex(int count);
  void StartTemplate(int index);
  engine::Node* Template(const std::vector<engine::Ref<engine::Node>>& list, int number,
                         const char* listName) const;
  void Spawn(const engine::Node& original, int levelIndex);

  std::uint32_t loadCount_ = 0;
  // The player's own level while a won one is replayed; 0 outside a replay. Never stored,
  // so a restart or a kill during a replay comes back to the player's level.
  std::int32_t replayReturn_ = 0;
  // The made level in play: its template (restarts load it again) and its code.
  engine::Ref<engine::Node> madeTemplate_;
  std::string madeCode_;
  // Backing values of the stored numbers, refreshed on every read.
  mutable std::int32_t challengeLevelNum_ = 1;
  mutable std::int32_t challengeHardLevelNum_ = 1;
  mutable std::int32_t bossLevelNum_ = 1;
};

}  // namespace game
