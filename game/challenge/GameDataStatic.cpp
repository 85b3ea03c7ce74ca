/*
 * Holds the two challenge price tables and looks rows up by position. Both public lookups go
 * through Row, which turns a level number into an index. The levelID stored in a row is not
 * consulted, so rows must stay in level order without gaps.
 */
#include "game/challenge/GameDataStatic.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

const ChanllengeLevelData& Row(const std::vector<ChanllengeLevelData>& table, std::int32_t levelID,
                               const char* tableName) {
  // The size is made signed so that a negative level stays negative in the comparison; against an
  // unsigned size, -1 would become huge and pick the last row.
  const auto count = static_cast<std::int32_t>(table.size());
  if (levelID > count) {
    engine::Log::Error(std::string("out of array: ") + tableName + " has no row for level " +
                       std::to_string(levelID) + "; the last row is used");
    return table.back();
  }
  if (levelID < 1) {
    engine::Log::Error(std::string("out of array: ") + tableName + " has no row for level " +
                       std::to_string(levelID) + " (levels count from 1); the first row is used");
    return table.front();
  }
  return table[static_cast<std::size_t>(levelID - 1)];
}

}  // namespace

const std::vector<ChanllengeLevelData>& GameDataStatic::EasyModeData() {
  // Built on the first call and kept until the program ends, so references to its rows stay valid.
  // It must not be empty, because Row calls front and back unchecked.
  static const std::vector<ChanllengeLevelData> table = {
      {1, 150, 160}, {2, 300, 320},    {3, 375, 400},    {4, 450, 470},
      {5, 525, 550}, {6, 600, 630},    {7, 675, 700},    {8, 750, 780},
      {9, 825, 850}, {10, 1000, 1000}, {11, 1200, 1200}, {12, 1300, 1500}};
  return table;
}

const std::vector<ChanllengeLevelData>& GameDataStatic::HardModeData() {
  static const std::vector<ChanllengeLevelData> table = {
      {1, 450, 500},   {2, 525, 630},    {3, 600, 650},    {4, 675, 720},
      {5, 750, 800},   {6, 825, 900},    {7, 1000, 1100},  {8, 1200, 1300},
      {9, 1300, 1400}, {10, 1400, 1500}, {11, 1500, 1800}, {12, 2000, 2500}};
  return table;
}

const ChanllengeLevelData& GameDataStatic::GetEasyDataByID(std::int32_t levelID) {
  return Row(EasyModeData(), levelID, "the easy price table");
}

const ChanllengeLevelData& GameDataStatic::GetHardDataByID(std::int32_t levelID) {
  return Row(HardModeData(), levelID, "the hard price table");
}

}  // namespace game
