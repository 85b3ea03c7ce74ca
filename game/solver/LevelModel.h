#pragma once
// The plain model of one level that the solver searches: the plugs (pin layout,
// kind, where home is, which socket lies under home), the sockets (layout, hole
// direction, the strip plug that carries them, the aim node a drag heads for),
// the blockers and raised markers, the move limit and where every plug is now.
// It is read from the level's own nodes: a template as the game's loader made
// it, or a level being played, so the solver sees exactly what the game holds.
// Directions are whole quarter turns about the vertical axis (0 looks along +z,
// 1 along +x, as a turn of +90 degrees takes +z to +x).

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/rules/HoleType.h"
#include "game/rules/PlugType.h"
#include "game/rules/PuzzleLevel.h"

namespace engine {
class Node;
}

namespace game {

class LevelMessage;

/// An axis-aligned box in world units.
struct ModelBox {
  engine::Vec3 center{0.0f};
  engine::Vec3 size{0.0f};
};

struct ModelPlug {
  /// The plug's node name and its path below the level's root ("PlugManager/Plug1").
  std::string name;
  std::string path;
  HoleType holeType = HoleType::Two;
  PlugType plugType = PlugType::Normal;
  /// The pin's direction relative to the plug's own turn, in quarters.
  int pinQuarter = 0;
  /// Where the plug goes back to, in world units.
  engine::Vec3 home{0.0f};
  /// The fixed socket the pin meets at home, or -1.
  int homeSocket = -1;
  /// A node below the root the plug can be carried to and let go away from every
  /// socket (so it goes home); empty when there is none.
  std::string homeDropPath;
  /// Sockets this plug carries when it is itself a power strip.
  std::vector<int> ownSockets;
};

struct ModelSocket {
  /// The socket's path below the level's root.
  std::string path;
  /// The aim node a drag heads for to carry a plug onto this socket; empty: none.
  std::string aimPath;
  HoleType holeType = HoleType::Two;
  /// The hole's direction: in the world for a fixed socket, relative to the
  /// carrying plug's turn for a strip plug's own socket.
  int holeQuarter = 0;
  /// The strip plug that carries this socket, or -1 for a socket on a fixed strip.
  int owner = -1;
  /// World position of a fixed socket; for an own socket its place in the
  /// carrying plug's frame (origin at the plug's origin, turned with it).
  engine::Vec3 position{0.0f};
  /// An own socket's aim node relative to the socket, in the carrying plug's frame.
  engine::Vec3 aimOffset{0.0f};
  /// A fixed socket a blocker covers: every plug dropped there goes home.
  bool blocked = false;
};

class LevelModel {
 public:
  /// The most plugs and sockets a model may hold: the solver packs each plug's place
  /// (socket + 1, or 0 at home) into six bits of one byte, and a position into 16 bytes.
  static constexpr std::size_t kMostPlugs = 16;
  static constexpr std::size_t kMostSockets = 62;
  /// What makes the model too large to search, or empty when it fits.
  std::string SizeProblem() const;

  /// The level's root node name ("Level04").
  std::string name;
  std::vector<ModelPlug> plugs;
  std::vector<ModelSocket> sockets;
  std::vector<ModelBox> blockers;
  std::vector<ModelBox> raised;
  /// Whether the level counts moves against a limit, and how many are left.
  bool hasLimit = false;
  int movesLeft = 0;
  /// Per plug: the socket it is plugged into, or -1 when it is off (at home).
  std::vector<int> location;
  /// Per plug: its turn in quarters.
  std::vector<int> turn;

  // Measures taken from the plugs' parts (the same for every plug of a level).
  /// How far the held plug is carried beyond the pointer along z.
  float holdOffsetZ = 3.0f;
  /// A plugged plug's origin above its socket.
  float snapHeight = 0.5f;
  /// The collision probe's box relative to the plug's origin.
  ModelBox probe{{0.0f, -0.3f, 0.0f}, {0.7f, 2.0f, 0.7f}};
  /// The pin's trigger box relative to the plug's origin.
  ModelBox pinBox{{0.0f, -0.3f, 0.0f}, {0.3f, 2.0f, 0.3f}};
  /// A socket's trigger box relative to the socket.
  ModelBox socketBox{{0.0f, 0.0f, 0.0f}, {0.6f, 0.2f, 0.6f}};

  /// The model of a level template as the loader made it: every plug where the level starts it.
  static LevelModel FromTemplate(const engine::Node& root);
  /// The model of the level being played now: the plugs' turns and sockets, the moves left.
  static LevelModel FromLiveLevel(LevelMessage& message);

  /// The level as the puzzle's rules take it (no names, no paths, no engine).
  PuzzleLevel Puzzle() const;

  /// Whether the pin of `plug`, turned `plugTurn`, fits `socket` whose hole points `holeQuarter`.
  bool Fits(int plug, int plugTurn, int socket, int holeQuarter) const;
  /// An own socket's world position while its plug rests in `host` turned `ownerTurn`.
  engine::Vec3 OwnSocketWorld(int socket, const engine::Vec3& hostWorld, int ownerTurn) const;
  /// Whether a plug snapped onto a socket at `socketWorld` meets a blocker there.
  bool BlockedAt(const engine::Vec3& socketWorld) const;
  /// Whether the aim node of own socket `socket` leads the held plug onto it when the
  /// carrying plug is turned `ownerTurn` (aims are laid out for the turn the level starts with).
  bool AimReaches(int socket, int ownerTurn) const;

  /// A point (x, z) turned by whole quarters.
  static engine::Vec3 TurnedBy(int quarters, const engine::Vec3& v);
  /// The quarter a horizontal direction points at.
  static int QuarterOf(const engine::Vec3& direction);
  /// The unit direction of a quarter.
  static engine::Vec3 DirectionOf(int quarter);
};

}  // namespace game
