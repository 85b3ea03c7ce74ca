#pragma once
// One release of the player's finger as the solver plans it: the rules' own
// move (a tap that turns a plug a quarter, a drop into a socket, or a drop away
// from every socket that sends the plug home), under the solver's name.

#include "game/rules/PuzzleMove.h"

namespace game {

using SolverMoveKind = PuzzleMoveKind;
using SolverMove = PuzzleMove;

}  // namespace game
