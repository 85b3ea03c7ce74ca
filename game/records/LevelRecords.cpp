/*
 * Turns a level number into a prefixed storage key and reads or writes one integer under it,
 * holding no state between calls.
 */
#include "game/records/LevelRecords.h"

#include <string>

#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/records/StarRule.h"

namespace game {

namespace {
std::string StarsKey(int level) {
  return NameCode::LevelStarsStr + std::to_string(level);
}
std::string TemplateKey(int level) {
  return NameCode::LevelStarsTemplateStr + std::to_string(level);
}
}  // namespace

int LevelRecords::BestStars(int level) {
  return DataStorage::GetIntInRange(StarsKey(level), 0, 0, StarRule::kMostStars);
}

bool LevelRecords::RaiseStars(int level, int stars) {
  // An equal result is not written: with 2 stored, 2 gives false and 3 is saved.
  if (stars <= BestStars(level)) return false;
  DataStorage::SaveInt(StarsKey(level), stars);
  return true;
}

int LevelRecords::TemplateOf(int level, int templateCount) {
  if (templateCount < 1) return 0;
  return DataStorage::GetIntInRange(TemplateKey(level), 0, 0, templateCount);
}

void LevelRecords::KeepTemplate(int level, int index) {
  // Stored as given; TemplateOf bounds it on reading.
  DataStorage::SaveInt(TemplateKey(level), index);
}

}  // namespace game
