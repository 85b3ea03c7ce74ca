#pragma once
// Writes a solver's sequence as a headless runner script that plays it through
// the real game: a drag from the plug to the aim node of its socket for a drop,
// a drag to the plug's device (away from every socket) for a trip home, a tap
// for a turn; then the wait for the win sequence and a final dump.

#include <string>

#include "game/solver/LevelModel.h"
#include "game/solver/SolverResult.h"

namespace levelsolve {

class SolutionScript {
 public:
  /// The script for `result` on `model`, with node paths below "LevelParent/<level>".
  static std::string Write(const game::LevelModel& model, const game::SolverResult& result);
};

}  // namespace levelsolve
