#pragma once
// The maker's way to the solver: reads a level template (the text the game
// loads) the way the game would and solves it. The maker stays free of the
// engine; the game and the tools hand it a prover built on the real loader.

#include <string>

#include "game/levelmaker/LevelProof.h"

namespace game {

class LevelProver {
 public:
  virtual ~LevelProver() = default;
  /// Solves the template `text` of the level `name`; winning first moves are counted
  /// within the fewest moves plus `margin`, and only when the fewest moves are at least
  /// `fewestAtLeast` (a level won sooner is dropped anyway, and the count costs a search per
  /// first move).
  virtual LevelProof Prove(const std::string& name, const std::string& text, int margin,
                           int fewestAtLeast) = 0;
};

}  // namespace game
