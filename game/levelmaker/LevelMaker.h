#pragma once
// Makes a level from a seed and a difficulty: lays out strips, sockets,
// plugs, blockers and raised blocks as the difficulty's recipe asks, writes
// that as a level source, expands it into the template the game loads and
// has the solver prove it. A layout is kept only when it can be won, is not
// trivial for its difficulty (fewest moves, winning first moves) and is no
// near-copy of a level to avoid; otherwise the next layout of the same seed's
// sequence is tried. The move limit is the fewest moves plus the difficulty's
// margin. Everything follows from the seed: the same seed gives the same
// level, byte for byte, on every machine.

#include <cstdint>
#include <string>
#include <vector>

#include "game/levelmaker/LevelDifficulties.h"
#include "game/levelmaker/LevelProof.h"
#include "game/levelmaker/LevelProver.h"
#include "game/levelmaker/LevelShape.h"
#include "tools/levelgen/LevelSource.h"

namespace game {

/// A level the maker kept, or why it kept none.
struct MadeLevel {
  bool made = false;
  std::string problem;
  /// The level's code ("1N0M4-7P8KG") and its root's name ("Made1N0M47P8KG").
  std::string code;
  std::string name;
  levelgen::LevelSource source;
  /// The source as a .level file (docs/levels.md), which expands to `templateText`.
  std::string sourceText;
  /// The template the game loads, as the expander builds it, in compact JSON.
  std::string templateText;
  /// The solver's findings for the kept layout (the move limit is fewest + margin).
  LevelProof proof;
  int moveLimit = 0;
  /// Layouts tried, the kept one included.
  int attempts = 0;
};

class LevelMaker {
 public:
  /// The generator's version, written into every code: a change to what a seed makes
  /// needs a new version, so old codes keep naming the levels they named.
  static constexpr int kVersion = 1;
  /// Layouts tried per seed before the maker gives up.
  static constexpr int kMostAttempts = 64;

  /// The level of `seed` at `difficulty`, proved by `prover`, none of `avoid`'s near-copies.
  static MadeLevel Make(std::uint32_t seed, LevelDifficulty difficulty, LevelProver& prover,
                        const std::vector<LevelShape>& avoid = {});
  /// The root name of the level a code names.
  static std::string NameOf(const std::string& code);
  /// One layout of the recipe, drawn from the sequence of `seed` (the `attempt`th).
  static levelgen::LevelSource Layout(std::uint32_t seed, LevelDifficulty difficulty, int attempt);
};

}  // namespace game
