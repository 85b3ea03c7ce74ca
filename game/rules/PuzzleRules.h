#pragma once
// The puzzle's rules over one level: from a position and a move, the next
// position once the plugs settle and what the move switched on and off. The
// solver searches with it, the hint asks the solver, undo goes back to a
// position it describes, and the model-based tests check that a level played
// by pointer ends every move where these rules say.
//
// What the game does after a release is followed here, through PlugRules and
// FitRule: a plug dropped where it does not fit, onto a taken or closed socket
// or under a blocker goes home with its turn; a plug at home over a free socket
// it fits is pulled in (also when another plug leaves that socket); a strip
// plug's own sockets are open while it is plugged in, and it cannot be lifted
// while one of them holds a plug. Two gestures are left out because their
// outcome depends on the frame they land in: a tap on a plug that is plugged
// in, and a drop onto a strip plug's own socket when the strip plug stands
// turned away from the turn its aim nodes were laid out for. Nor is a press on
// a plug lying off over a socket that another plug holds. A plug in a socket
// over which an earlier plug of the level lies off cannot be pressed at all:
// the press reaches the plug lying over it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/PlugType.h"
#include "game/rules/PlugRules.h"
#include "game/rules/PuzzleLevel.h"
#include "game/rules/PuzzleMove.h"
#include "game/rules/PuzzlePosition.h"
#include "game/rules/PuzzleSwitch.h"

namespace game {

class PuzzleRules {
 public:
  /// The rules of `level`; it must hold at most PuzzlePosition's plugs and sockets.
  explicit PuzzleRules(PuzzleLevel level);

  int Plugs() const { return plugs_; }
  int Sockets() const { return sockets_; }
  const PuzzleLevel& Level() const { return level_; }

  /// The position with each plug in `location` (socket or -1) turned `turn`, as the level
  /// shows it once its plugs settle.
  PuzzlePosition Start(const std::vector<int>& location, const std::vector<int>& turn) const;
  /// The position after `move` once the plugs settle, or none when the game would not let
  /// the move happen as planned.
  std::optional<PuzzlePosition> After(const PuzzlePosition& before, const PuzzleMove& move) const;
  /// Whether every plug is plugged in.
  bool IsWon(const PuzzlePosition& position) const;
  /// Whether two positions put every plug in the same place with the same turn.
  bool Same(const PuzzlePosition& a, const PuzzlePosition& b) const;
  /// What going from `before` to `after` switches: every plug off out of the socket it
  /// left, then every plug on in the socket it went into, each in plug order.
  std::vector<PuzzleSwitch> Switches(const PuzzlePosition& before,
                                     const PuzzlePosition& after) const;

  /// Plugs at home over a free socket they fit are pulled in.
  void Settle(PuzzlePosition& b) const;

  /// Every move worth trying from `b` with its outcome: each turn, each drop that plugs a
  /// plug in, and per plug one drop that sends it home (a drop onto a socket that refuses
  /// it when the level has no other place to let it go).
  template <class F>
  void ForEachMove(const PuzzlePosition& b, F&& visit) const {
    for (int p = 0; p < plugs_; ++p) {
      if (const std::optional<PuzzlePosition> turned = Turned(b, p))
        visit(PuzzleMove{PuzzleMoveKind::Turn, p, -1}, *turned);
      const std::optional<PuzzlePosition> held = Lifted(b, p);
      if (!held) continue;
      const int from = b.location[p];
      int failing = -1;
      for (int t = 0; t < sockets_; ++t) {
        if (t == from || !CanAim(*held, p, t)) continue;
        if (!Takes(*held, p, t)) {
          if (failing < 0) failing = t;
          continue;
        }
        PuzzlePosition next = *held;
        PlugInto(next, p, t);
        visit(PuzzleMove{PuzzleMoveKind::Drop, p, t}, next);
      }
      if (from < 0) continue;  // a plug at home sent home again changes nothing
      PuzzleMove home{PuzzleMoveKind::SendHome, p, -1};
      if (!level_.plugs[p].canSendHome) {
        if (failing < 0) continue;
        home = {PuzzleMoveKind::Drop, p, failing};
      }
      PuzzlePosition next = *held;
      SendHome(next, p);
      if (!Same(next, b)) visit(home, next);
    }
  }

 private:
  std::size_t Index(int p, int s) const { return static_cast<std::size_t>(p * sockets_ + s); }

  bool Pressable(const PuzzlePosition& b, int p) const;
  std::optional<PuzzlePosition> Turned(const PuzzlePosition& before, int p) const;
  /// The plug in the player's hand: its socket freed, plugs resting over it pulled in.
  std::optional<PuzzlePosition> Lifted(const PuzzlePosition& before, int p) const;
  bool Takes(const PuzzlePosition& held, int p, int t) const;
  static void PlugInto(PuzzlePosition& b, int p, int t);
  void SendHome(PuzzlePosition& b, int p) const;
  bool Movable(const PuzzlePosition& b, int p) const;
  bool IsOpen(const PuzzlePosition& b, int s) const;
  int HoleQuarter(const PuzzlePosition& b, int s) const;
  bool FitsNow(const PuzzlePosition& b, int p, int s) const;
  RulePoint World(const PuzzlePosition& b, int s) const;
  bool Blocked(const PuzzlePosition& b, int s) const;
  bool CanAim(const PuzzlePosition& b, int p, int s) const;

  PuzzleLevel level_;
  int plugs_;
  int sockets_;
  /// Per socket: the plugs whose home lies over it, one bit each.
  std::vector<std::uint16_t> restingOver_;
  /// Per plug and socket: bit (plug turn * 4 + hole quarter) set when the pin fits.
  std::vector<std::uint16_t> fitMask_;
};

// The steps the search takes for every position it looks at, inline so that it pays no call
// for them.

inline void PuzzleRules::Settle(PuzzlePosition& b) const {
  for (int p = 0; p < plugs_; ++p) {
    const int h = level_.plugs[p].homeSocket;
    if (b.location[p] != PuzzlePosition::kHome || h < 0 || b.occupant[h] >= 0) continue;
    // A plug resting over its home socket is pulled in as a released one is.
    if (!FitsNow(b, p, h)) continue;
    if (PlugRules::OnArrival(level_.sockets[h].blocked) != PlugRules::Arrival::SwitchOn) continue;
    b.location[p] = static_cast<std::int8_t>(h);
    b.occupant[h] = static_cast<std::int8_t>(p);
  }
}

inline bool PuzzleRules::Same(const PuzzlePosition& a, const PuzzlePosition& b) const {
  for (int i = 0; i < plugs_; ++i)
    if (a.location[i] != b.location[i] || a.turn[i] != b.turn[i]) return false;
  return true;
}

inline bool PuzzleRules::Pressable(const PuzzlePosition& b, int p) const {
  const int at = b.location[p];
  if (at == PuzzlePosition::kHome) {
    const int rest = level_.plugs[p].homeSocket;
    return !(rest >= 0 && b.occupant[rest] >= 0);
  }
  // A plug lying off over the socket this one sits in covers it at the same height: the
  // press reaches whichever of the two joined the level first, the one earlier in it.
  for (unsigned m = restingOver_[at] & ((1u << p) - 1u); m != 0; m &= m - 1u)
    if (b.location[std::countr_zero(m)] == PuzzlePosition::kHome) return false;
  return true;
}

inline std::optional<PuzzlePosition> PuzzleRules::Turned(const PuzzlePosition& before,
                                                         int p) const {
  if (before.location[p] != PuzzlePosition::kHome || !Pressable(before, p)) return std::nullopt;
  PuzzlePosition b = before;
  b.turn[p] = static_cast<std::int8_t>((b.turn[p] + 1) & 3);
  Settle(b);
  return b;
}

inline std::optional<PuzzlePosition> PuzzleRules::Lifted(const PuzzlePosition& before,
                                                         int p) const {
  if (!Pressable(before, p) || !Movable(before, p)) return std::nullopt;
  PuzzlePosition b = before;
  const int from = b.location[p];
  if (from >= 0) b.occupant[from] = -1;
  b.location[p] = static_cast<std::int8_t>(PuzzlePosition::kHeld);
  Settle(b);
  return b;
}

inline bool PuzzleRules::Takes(const PuzzlePosition& held, int p, int t) const {
  if (!PlugRules::Heeds(held.occupant[t] >= 0, level_.sockets[t].owner == p)) return false;
  if (!IsOpen(held, t) || !FitsNow(held, p, t)) return false;
  return PlugRules::OnRelease(true, Blocked(held, t), true) == PlugRules::Release::PlugIn;
}

inline void PuzzleRules::PlugInto(PuzzlePosition& b, int p, int t) {
  b.location[p] = static_cast<std::int8_t>(t);
  b.occupant[t] = static_cast<std::int8_t>(p);
}

inline void PuzzleRules::SendHome(PuzzlePosition& b, int p) const {
  b.location[p] = static_cast<std::int8_t>(PuzzlePosition::kHome);
  Settle(b);
}

inline bool PuzzleRules::Movable(const PuzzlePosition& b, int p) const {
  const PuzzlePlug& plug = level_.plugs[p];
  int taken = 0;
  for (int own : plug.ownSockets)
    if (b.occupant[own] >= 0) {
      taken = 1;  // one is enough to refuse
      break;
    }
  return PlugRules::CanLift(plug.plugType, static_cast<int>(plug.ownSockets.size()), taken);
}

inline bool PuzzleRules::IsOpen(const PuzzlePosition& b, int s) const {
  const int owner = level_.sockets[s].owner;
  return owner < 0 || PlugRules::OwnSocketsOpen(b.location[owner] >= 0);
}

inline int PuzzleRules::HoleQuarter(const PuzzlePosition& b, int s) const {
  const PuzzleSocket& socket = level_.sockets[s];
  return socket.owner < 0 ? socket.holeQuarter : (socket.holeQuarter + b.turn[socket.owner]) & 3;
}

inline bool PuzzleRules::FitsNow(const PuzzlePosition& b, int p, int s) const {
  const int bit = b.turn[p] * 4 + HoleQuarter(b, s);
  return (fitMask_[Index(p, s)] >> bit) & 1u;
}

inline bool PuzzleRules::CanAim(const PuzzlePosition& b, int p, int s) const {
  const int owner = level_.sockets[s].owner;
  if (owner == p) return false;
  return level_.AimReaches(s, owner < 0 ? 0 : b.turn[owner]);
}

}  // namespace game
