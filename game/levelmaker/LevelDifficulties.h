#pragma once
// How hard a generated level is asked to be, and what that means for the
// maker: how many plugs, strips and spare sockets it lays out, how often it
// adds blockers, raised blocks, power-strip plugs and plugs resting turned
// wrong, the margin of moves over the fewest, and what counts as too easy
// (too few moves, too many first moves that still win).

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2 };

struct LevelRecipe {
  int fewestPlugs = 3;
  int mostPlugs = 4;
  int fewestStrips = 1;
  int mostStrips = 1;
  /// Sockets beyond one per plug: decoys that fit a plug but are another's only place.
  int fewestSpare = 0;
  int mostSpare = 1;
  /// Chances in percent, per level.
  int blockerChance = 0;
  int raisedChance = 0;
  int stripPlugChance = 0;
  /// Plugs that start resting in a socket, turned as they come.
  int fewestResting = 0;
  int mostResting = 1;
  /// The move limit is the fewest moves plus this.
  int margin = 2;
  /// Levels won in fewer moves are too easy.
  int fewestMovesAtLeast = 3;
  /// Levels with more winning first moves than this are too easy to start.
  int winningFirstMovesAtMost = 99;
};

class LevelDifficulties {
 public:
  /// The recipe of a difficulty.
  static LevelRecipe Recipe(LevelDifficulty difficulty);
  /// "easy", "normal" or "hard".
  static std::string Name(LevelDifficulty difficulty);
  /// The difficulty of a name (any case), or none.
  static std::optional<LevelDifficulty> FromName(std::string_view name);
  /// Every difficulty, easiest first.
  static constexpr LevelDifficulty kAll[] = {LevelDifficulty::Easy, LevelDifficulty::Normal,
                                             LevelDifficulty::Hard};
};

}  // namespace game
