#pragma once
// What the solver found for a generated level: whether it can be won, the
// fewest moves, and how many first moves still win within a budget.

#include <string>

namespace game {

struct LevelProof {
  /// A win was found (within the search's budget).
  bool won = false;
  int fewestMoves = 0;
  /// Different first moves after which the level is still won within the budget asked for.
  int winningFirstMoves = 0;
  /// Why no win was found or the level could not be read; empty when won.
  std::string problem;
};

}  // namespace game
