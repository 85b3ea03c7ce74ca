#pragma once
// The fixed price and reward tables of the easy and hard challenge levels,
// twelve rows each in level order. A level number outside a table reads its
// nearest row (the last above, the first below) and writes an error line, so a
// list of templates longer than the table keeps the last price.

#include <cstdint>
#include <vector>

#include "game/challenge/ChanllengeLevelData.h"

namespace game {

class GameDataStatic {
 public:
  GameDataStatic() = delete;

  /// The easy table, rows for levels 1 to 12.
  static const std::vector<ChanllengeLevelData>& EasyModeData();
  /// The hard table, rows for levels 1 to 12.
  static const std::vector<ChanllengeLevelData>& HardModeData();

  /// The easy row of level `levelID` (nearest row when outside the table).
  static const ChanllengeLevelData& GetEasyDataByID(std::int32_t levelID);
  /// The hard row of level `levelID` (nearest row when outside the table).
  static const ChanllengeLevelData& GetHardDataByID(std::int32_t levelID);
};

}  // namespace game
