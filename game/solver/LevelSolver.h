#pragma once
// Searches the moves a player can make in a level (LevelModel) for the fewest
// that win. A position is every plug's socket (or home) and turn, packed into
// sixteen bytes; the search is A* over positions with the number of plugs still
// off as its estimate, which never overshoots since one release switches on at
// most one plug. What each move does is the puzzle's rules' (PuzzleRules): the
// solver only packs their positions and searches them.

#include <cstddef>

#include "game/solver/LevelModel.h"
#include "game/solver/SolverHint.h"
#include "game/solver/SolverResult.h"

namespace game {

class LevelSolver {
 public:
  /// Positions one search may look at before it gives up.
  static constexpr std::size_t kDefaultStateBudget = 4'000'000;

  /// The fewest moves that win from the model's position, with one such sequence.
  static SolverResult Solve(const LevelModel& model, std::size_t stateBudget = kDefaultStateBudget);
  /// How many different first moves still leave a win within `moveBudget` moves in all
  /// (first move included); moves that lead to the same position count once.
  static int CountWinningFirstMoves(const LevelModel& model, int moveBudget,
                                    std::size_t stateBudget = kDefaultStateBudget);
  /// The next step of an optimal solution from the model's position, for a hint.
  static SolverHint Hint(const LevelModel& model, std::size_t stateBudget = kDefaultStateBudget);
  /// The model after one move (what the game would show once the plugs settle).
  static LevelModel Apply(const LevelModel& model, const SolverMove& move);
  /// Whether every plug of the model is plugged in.
  static bool IsWon(const LevelModel& model);
};

}  // namespace game
