#pragma once
// The closed set of sound kinds the clip table maps to clips.

#include <cstdint>

namespace game {

enum class AudioClipType : std::int32_t {
  VictorBGM = 0,
  DefaultBgm = 1,
  CollectCoin = 2,
  OnClickBtn = 3,
  Completed = 4,
  VictoryCompleted = 5,
  CoinFly = 6,
  Unlock = 7,
  Driving = 8,
  CarHitDown = 9,
  HornShort = 10,
  HornLong = 11,
  Fail = 12,
  PeopleFall = 13,
  ClickPlug = 14,
  SwitchOn = 15,
};

}  // namespace game
