#pragma once
// What a hint shows the player: the next plug of an optimal solution, the taps
// it needs where it lies, and the socket it goes to (none when the taps alone
// plug it in or when it has to go home first).

namespace game {

struct SolverHint {
  /// False when no win can be reached from here.
  bool found = false;
  /// Index into LevelModel::plugs.
  int plug = -1;
  /// Quarter turns the plug takes before it is carried (or that plug it in where it lies).
  int turns = 0;
  /// Index into LevelModel::sockets of the drop that follows the turns; -1 when none follows.
  int socket = -1;
  /// True when the plug is to be carried away from every socket and so sent home.
  bool sendHome = false;
  /// Moves an optimal solution takes from here to the win.
  int movesToWin = 0;
};

}  // namespace game
