#pragma once
// One release of the player's finger as the solver plans it: a tap that turns a
// plug a quarter, a drop of a plug into a socket, or a drop away from every
// socket that sends the plug home. The game counts each of them as one move.

#include <cstdint>

namespace game {

enum class SolverMoveKind : std::uint8_t { Turn, Drop, SendHome };

struct SolverMove {
  SolverMoveKind kind = SolverMoveKind::Turn;
  /// Index into LevelModel::plugs.
  int plug = 0;
  /// Index into LevelModel::sockets for a drop; -1 otherwise.
  int socket = -1;

  bool operator==(const SolverMove&) const = default;
};

}  // namespace game
