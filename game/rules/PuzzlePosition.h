#pragma once
// Where every plug of a level is: in which socket (or at home, off) and turned
// how many quarters, with which plug holds each socket. This is all the puzzle
// is about; a level at rest is in exactly one position, and undoing a move is
// going back to the position before it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

struct PuzzlePosition {
  /// A plug at home (or lying off anywhere): switched off.
  static constexpr int kHome = -1;
  /// A plug in the player's hand, between a press and its release.
  static constexpr int kHeld = -2;
  static constexpr std::size_t kMostPlugs = 16;
  static constexpr std::size_t kMostSockets = 64;

  /// Per plug: the socket it is plugged into, or kHome / kHeld.
  std::array<std::int8_t, kMostPlugs> location{};
  /// Per plug: its turn in quarters, 0 to 3.
  std::array<std::int8_t, kMostPlugs> turn{};
  /// Per socket: the plug in it, or -1.
  std::array<std::int8_t, kMostSockets> occupant{};
};

}  // namespace game
