#pragma once
// How many stars a won level earns, from the moves it took, the fewest that win
// it (the solver's count) and its move limit. Three stars at the fewest moves;
// two while the moves beyond the fewest stay within the first half of the
// spare moves the limit allows (limit - fewest); one otherwise. A level without
// a limit counts as if it allowed twice its fewest moves, so a two-move level
// gives two stars up to three moves. The rule needs no thresholds per level: the
// fewest moves come from the solver, the limit from the level.

namespace game {

class StarRule {
 public:
  /// The most stars a level can earn.
  static constexpr int kMostStars = 3;
  /// Stars for a win in `movesUsed` moves; `moveLimit` 0 or less means no limit.
  /// Unknown fewest moves (0 or less) give one star: the win counts, the measure is missing.
  static int Stars(int movesUsed, int fewestMoves, int moveLimit);
};

}  // namespace game
