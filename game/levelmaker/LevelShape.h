#pragma once
// A level's canonical form: the pieces a player meets (each socket with its
// layout, its hole's turn and whether a blocker covers it; each plug with its
// pins, turn, own sockets and where it starts; each blocker and raised block),
// placed relative to the level's first socket so moving the whole board does
// not make a new level, and sorted so the order they were written in does not
// either. Devices and names are left out: they change the look, not the puzzle.
// Two levels are compared by their pieces without turns, as they stand and
// mirrored left to right: a plug turned another way or the board seen in a
// mirror is the same puzzle to a player. Levels whose pieces are mostly the
// same are near-copies.

#include <string>
#include <vector>

#include "tools/levelgen/LevelSource.h"

namespace game {

class LevelShape {
 public:
  /// Share of pieces two levels must have in common to count as near-copies.
  static constexpr double kNearCopyLikeness = 0.8;

  /// The canonical form of a level source.
  static LevelShape Of(const levelgen::LevelSource& level);
  /// The pieces, sorted; each one a short text ("socket Three q1 at 4,0", places in half units).
  const std::vector<std::string>& Pieces() const { return pieces_; }
  /// Pieces both levels hold, turns left out, the better of as they stand and mirrored.
  int SharedPieces(const LevelShape& other) const;
  /// Shared pieces over the larger level's pieces: 1 for the same level.
  double Likeness(const LevelShape& other) const;
  /// Whether the two levels are mostly the same.
  bool IsNearCopyOf(const LevelShape& other) const;

 private:
  static std::vector<std::string> PiecesOf(const levelgen::LevelSource& level, bool mirrored,
                                           bool withTurns);
  static int Shared(const std::vector<std::string>& a, const std::vector<std::string>& b);

  std::vector<std::string> pieces_;
  std::vector<std::string> outline_;
  std::vector<std::string> mirroredOutline_;
};

}  // namespace game
