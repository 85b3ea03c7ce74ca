#pragma once
// What challenge mode remembers between runs: the lives and the countdown to
// the next free life, how many easy and hard levels progress has opened, the
// state of every challenge level and its best result. It hears about finished
// levels only through LevelEndInfo records and announces a newly opened easy
// level with UnlockNewChallengeLevel. Everything but the countdown is written
// to the prefs at every change and read from them at every access, the lives
// through a copy that lasts until the store next changes (the countdown asks
// for them every frame); the countdown is kept in memory while the game runs
// and saved when the game is paused, resumed or quits, so time spent closed
// does not count.
//
// The countdown runs every frame while lives are below the maximum; a life
// comes back only through the challenge panel's refill step. Key U opens the
// next easy level, key I the next hard one (at most 10).

#include <cstdint>
#include <string>

#include "game/challenge/ChallengeResultType.h"
#include "game/core/BaseFuncManager.h"

namespace game {

struct LevelEndInfo;

class ChallengeManager : public BaseFuncManager {
  COMPONENT_TYPE(ChallengeManager)

 public:
  /// Seconds left until the next free life.
  static inline float Countdown = 900.0f;
  /// Seconds between two free lives.
  static constexpr float WaitTime = 900.0f;
  /// The most lives the refill and the add-life window give.
  static constexpr std::int32_t MaxLife = 5;
  /// The most hard levels key I opens.
  static constexpr std::int32_t HardShortCutLimit = 10;

  /// Lives (stored, default 3).
  static std::int32_t Life();
  static void Life(std::int32_t value);
  /// How many easy levels progress has opened (stored, default 0).
  static std::int32_t Chan_Normal_Unlock1Index();
  static void Chan_Normal_Unlock1Index(std::int32_t value);
  /// How many hard levels easy wins have opened (stored, default 0).
  static std::int32_t Chan_Hard_Unlock1Index();
  static void Chan_Hard_Unlock1Index(std::int32_t value);

  /// The stored state of easy level `level`.
  static ChallengeResultType GetChanNomalLevelState(std::int32_t level);
  /// The stored state of hard level `level`.
  static ChallengeResultType GetChanHardLevelState(std::int32_t level);
  /// Raises the state of easy level `levelID` to `state`; a lower state is ignored.
  static void SetChanNomalLevelState(std::int32_t levelID, std::int32_t state);
  /// Raises the state of hard level `levelID` to `state`; a lower state is ignored.
  static void SetChanHardLevelState(std::int32_t levelID, std::int32_t state);
  /// Whether a normal level's first win opens an easy level: 10, 20, 30, ...
  static bool CheckUnlockCondition(std::int32_t levelid);

  /// Most moves left at a win of easy level `level`.
  static std::int32_t EasyHighestStep(std::int32_t level);
  /// Most moves left at a win of hard level `level`.
  static std::int32_t HardHighestStep(std::int32_t level);
  /// Most seconds left at a win of hard level `level`.
  static float HardLeastTime(std::int32_t level);

  /// How many easy templates the level manager holds (0 without one).
  static std::int32_t EasyLevelCount();
  /// How many hard templates the level manager holds (0 without one).
  static std::int32_t HardLevelCount();

  /// Reads the saved countdown.
  void Awake() override;
  /// Registers the four result handlers.
  void Start() override;
  /// Runs the countdown and reads the debug keys.
  void Update() override;
  /// Saves the countdown.
  void OnApplicationPause(bool paused) override;
  /// Saves the countdown.
  void OnApplicationQuit() override;

  /// A normal level's first win of 10, 20, ... opens the next easy level.
  void SendUnlocknormalEvent(LevelEndInfo& info);
  /// An easy win opens the next hard level, never one above the easy level won.
  void SendUnlockHardEvent(LevelEndInfo& info);
  /// Stores an easy level's state and moves record.
  void LevelEndEvent(LevelEndInfo& info);
  /// Stores a hard level's state, moves record and time record.
  void HardLevelEndEvent(LevelEndInfo& info);

  /// Debug: opens the next easy level.
  static void UnlockEasyShortCut();
  /// Debug: opens the next hard level, up to 10.
  static void UnlockHardShortCut();
  /// Writes the countdown to the prefs.
  static void SaveCountdown();
  /// Reads the countdown from the prefs (default WaitTime).
  static void LoadCountdown();
};

}  // namespace game
