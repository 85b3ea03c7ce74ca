#include "game/records/StarRule.h"

#include <algorithm>

namespace game {

int StarRule::Stars(int movesUsed, int fewestMoves, int moveLimit) {
  if (fewestMoves <= 0) return 1;
  const int extra = movesUsed - fewestMoves;
  if (extra <= 0) return kMostStars;
  const int limit = moveLimit > 0 ? moveLimit : 2 * fewestMoves;
  const int spare = std::max(0, limit - fewestMoves);
  // Within the first half: twice the extra moves no more than the spare ones.
  return 2 * extra <= spare ? 2 : 1;
}

}  // namespace game
