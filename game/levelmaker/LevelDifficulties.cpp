/*
 * Maps each difficulty to its layout recipe and its lower-case name, and finds a difficulty again
 * from a name by comparing against those same names.
 */
#include <cctype>

#include "game/levelmaker/LevelDifficulties.h"

namespace game {

LevelRecipe LevelDifficulties::Recipe(LevelDifficulty difficulty) {
  LevelRecipe r;
  switch (difficulty) {
    case LevelDifficulty::Easy:
      r = {3, 4, 1, 1, 0, 1, 25, 25, 0, 0, 1, 2, 3, 8};
      break;
    case LevelDifficulty::Normal:
      // Values follow LevelRecipe's field order, so reordering the fields changes their meaning:
      // here 4 to 5 plugs, 1 to 2 strips, and at the end margin 1, at least 4 moves, at most 7
      // winning first moves.
      r = {4, 5, 1, 2, 1, 1, 45, 35, 35, 1, 1, 1, 4, 7};
      break;
    case LevelDifficulty::Hard:
      r = {5, 6, 2, 2, 1, 2, 60, 45, 60, 1, 2, 0, 5, 6};
      break;
  }
  return r;
}

std::string LevelDifficulties::Name(LevelDifficulty difficulty) {
  switch (difficulty) {
    case LevelDifficulty::Easy:
      return "easy";
    case LevelDifficulty::Normal:
      return "normal";
    case LevelDifficulty::Hard:
      return "hard";
  }
  return "normal";
}

std::optional<LevelDifficulty> LevelDifficulties::FromName(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (LevelDifficulty d : kAll)
    if (Name(d) == lower) return d;
  return std::nullopt;
}

}  // namespace game
