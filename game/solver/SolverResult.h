#pragma once
// The solver's answer for one level from one position.

#include <cstddef>
#include <string>
#include <vector>

#include "game/solver/SolverMove.h"

namespace game {

struct SolverResult {
  /// Whether a win can be reached at all (whatever the limit).
  bool solvable = false;
  /// False when the search stopped at its state budget before it could decide.
  bool complete = true;
  /// The fewest moves that win; 0 when the level is already won or unsolvable.
  int fewestMoves = 0;
  /// One sequence of that many moves.
  std::vector<SolverMove> moves;
  /// Positions the search looked at.
  std::size_t statesVisited = 0;
  /// Why the model was not searched at all (more plugs or sockets than a position
  /// can hold); empty when it was.
  std::string refusal;
};

}  // namespace game
