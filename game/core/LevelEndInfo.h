#pragma once
// The result of a finished level, sent by the end panels and by the HUD's exit
// button; the challenge manager stores challenge results and unlocks from it.
//
// remainTime always carries the level timer's current value, whatever the
// eight-value constructor is given. The timer lives in the interface, so the
// record asks a replaceable provider for it: the timer panel installs one with
// SetRemainTimeProvider; until then (and after resetting it with an empty
// function) the provider reads 0.

#include <cstdint>
#include <functional>

#include "engine/events/EventRecord.h"
#include "game/core/LevelType.h"

namespace game {

struct LevelEndInfo {
  EVENT_RECORD(LevelEndInfo, levelType, levelNum, isWin, remainStep, remainTime, usedStep, usedTime,
               starNum)
  LevelType levelType = LevelType::NormaLevel;
  std::int32_t levelNum = 0;
  bool isWin = false;
  std::int32_t remainStep = 0;
  float remainTime = 0.0f;  // seconds
  std::int32_t usedStep = 0;
  float usedTime = 0.0f;  // seconds
  std::int32_t starNum = 0;

  /// Every field zero or false.
  LevelEndInfo() = default;
  /// The given values, except remainTime, which is the level timer's value now.
  LevelEndInfo(LevelType type, std::int32_t level, bool won, std::int32_t stepsLeft,
               float ignoredRemainTime, std::int32_t stepsUsed, float timeUsed, std::int32_t stars);

  /// Installs where remainTime is read from; an empty function restores the 0 reader.
  static void SetRemainTimeProvider(std::function<float()> provider);
  /// The level timer's value as the installed provider reports it.
  static float CurrentRemainTime();
};

}  // namespace game
