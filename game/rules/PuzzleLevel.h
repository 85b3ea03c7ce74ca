#pragma once
// A level as the puzzle's rules see it, with no engine in it: each plug's pin
// layout, kind, the fixed socket its pin meets at home and the sockets it
// carries when it is a power strip; each socket's layout, hole direction, the
// strip plug that carries it and where it stands; the blockers; and the few
// measures of a plug's parts the rules need (its collision probe, its pin's
// reach, how far ahead of the pointer it is carried). The level model reads it
// from a level's nodes (LevelModel::Puzzle). Directions are whole quarter turns
// about the vertical axis (0 looks along +z, 1 along +x).

#include <vector>

#include "game/rules/HoleType.h"
#include "game/rules/PlugType.h"
#include "game/rules/RulePoint.h"

namespace game {

struct PuzzlePlug {
  HoleType holeType = HoleType::Two;
  PlugType plugType = PlugType::Normal;
  /// The pin's direction relative to the plug's own turn, in quarters.
  int pinQuarter = 0;
  /// The fixed socket the pin meets at home, or -1.
  int homeSocket = -1;
  /// Whether there is a place to let the plug go away from every socket (so it goes home).
  bool canSendHome = false;
  /// Sockets this plug carries when it is itself a power strip.
  std::vector<int> ownSockets;
};

struct PuzzleSocket {
  HoleType holeType = HoleType::Two;
  /// In the world for a fixed socket; relative to the carrying plug's turn for an own socket.
  int holeQuarter = 0;
  /// The strip plug that carries this socket, or -1 for a socket on a fixed strip.
  int owner = -1;
  /// A fixed socket's world position; an own socket's place in its plug's frame.
  RulePoint position;
  /// Whether a drag can aim at it; an own socket's aim relative to it, in its plug's frame.
  bool hasAim = false;
  RulePoint aimOffset;
  /// A fixed socket a blocker covers.
  bool blocked = false;
};

struct PuzzleLevel {
  std::vector<PuzzlePlug> plugs;
  std::vector<PuzzleSocket> sockets;
  std::vector<RuleBox> blockers;
  /// How far the held plug is carried beyond the pointer along z.
  float holdOffsetZ = 3.0f;
  /// A plugged plug's origin above its socket.
  float snapHeight = 0.5f;
  /// The collision probe's box, the pin's trigger box (both relative to the plug's
  /// origin) and a socket's trigger box (relative to the socket).
  RuleBox probe{{0.0f, -0.3f, 0.0f}, {0.7f, 2.0f, 0.7f}};
  RuleBox pinBox{{0.0f, -0.3f, 0.0f}, {0.3f, 2.0f, 0.3f}};
  RuleBox socketBox{{0.0f, 0.0f, 0.0f}, {0.6f, 0.2f, 0.6f}};

  /// Whether the pin of `plug`, turned `plugTurn`, fits `socket` whose hole points `holeQuarter`.
  bool Fits(int plug, int plugTurn, int socket, int holeQuarter) const;
  /// An own socket's world position while its plug rests in `hostWorld` turned `ownerTurn`.
  RulePoint OwnSocketWorld(int socket, const RulePoint& hostWorld, int ownerTurn) const;
  /// Whether a plug snapped onto a socket at `socketWorld` meets a blocker there.
  bool BlockedAt(const RulePoint& socketWorld) const;
  /// Whether a drag aimed at `socket` lands the held plug on it when the carrying plug is
  /// turned `ownerTurn` (aims are laid out for the turn the level starts with).
  bool AimReaches(int socket, int ownerTurn) const;

  /// Whether two boxes overlap (touching does not count).
  static bool Overlap(const RuleBox& a, const RuleBox& b);
  /// A box moved by `by`.
  static RuleBox Moved(const RuleBox& box, const RulePoint& by);
};

}  // namespace game
