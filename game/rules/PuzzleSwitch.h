#pragma once
// What a move switches: one plug switched on in a socket, or off out of one.

namespace game {

struct PuzzleSwitch {
  int plug = -1;
  int socket = -1;
  /// On: the plug was switched on in `socket`; off: out of it.
  bool on = false;

  bool operator==(const PuzzleSwitch&) const = default;
};

}  // namespace game
