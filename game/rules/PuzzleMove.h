#pragma once
// One release of the player's finger, as the rules take it: a tap that turns a
// plug a quarter, a drop of a plug into a socket, or a drop away from every
// socket that sends the plug home. The level counts each of them as one move.

#include <cstdint>

namespace game {

enum class PuzzleMoveKind : std::uint8_t { Turn, Drop, SendHome };

struct PuzzleMove {
  PuzzleMoveKind kind = PuzzleMoveKind::Turn;
  /// Index into PuzzleLevel::plugs.
  int plug = 0;
  /// Index into PuzzleLevel::sockets for a drop; -1 otherwise.
  int socket = -1;

  bool operator==(const PuzzleMove&) const = default;
};

}  // namespace game
