/*
 * Builds a fit table once, then computes each new position as a copy, leaving the old one
 * unchanged. A drop or a trip home first lifts the plug, which frees its socket and may let a
 * resting plug in, and only then is the target tested against that held position. A drop the
 * socket refuses ends the same way as sending the plug home.
 */
#include "game/rules/PuzzleRules.h"

#include <utility>

#include "game/rules/PlugRules.h"

namespace game {

namespace {
constexpr int kHome = PuzzlePosition::kHome;
}  // namespace

// level_ is declared before the two counts, so it is already filled when they read its sizes; the
// parameter has been moved from by then.
PuzzleRules::PuzzleRules(PuzzleLevel level)
    : level_(std::move(level)),
      plugs_(static_cast<int>(level_.plugs.size())),
      sockets_(static_cast<int>(level_.sockets.size())) {
  restingOver_.assign(static_cast<std::size_t>(sockets_), 0);
  for (int p = 0; p < plugs_; ++p)
    if (const int h = level_.plugs[p].homeSocket; h >= 0 && h < sockets_)
      restingOver_[h] |= std::uint16_t(1u << p);
  // Four turns by four hole quarters fill the 16 bits: turn 2 with hole quarter 1 is bit 9.
  fitMask_.assign(static_cast<std::size_t>(plugs_ * sockets_), 0);
  for (int p = 0; p < plugs_; ++p)
    for (int s = 0; s < sockets_; ++s)
      for (int t = 0; t < 4; ++t)
        for (int h = 0; h < 4; ++h)
          if (level_.Fits(p, t, s, h)) fitMask_[Index(p, s)] |= std::uint16_t(1u << (t * 4 + h));
}

PuzzlePosition PuzzleRules::Start(const std::vector<int>& location,
                                  const std::vector<int>& turn) const {
  PuzzlePosition b;
  b.occupant.fill(-1);
  for (int i = 0; i < plugs_; ++i) {
    const auto at = static_cast<std::size_t>(i);
    b.location[at] = static_cast<std::int8_t>(at < location.size() ? location[at] : kHome);
    b.turn[at] = static_cast<std::int8_t>(at < turn.size() ? ((turn[at] % 4) + 4) % 4 : 0);
    if (b.location[at] >= 0)
      b.occupant[static_cast<std::size_t>(b.location[at])] = static_cast<std::int8_t>(i);
  }
  Settle(b);
  return b;
}

std::optional<PuzzlePosition> PuzzleRules::After(const PuzzlePosition& before,
                                                 const PuzzleMove& move) const {
  const int p = move.plug;
  if (p < 0 || p >= plugs_) return std::nullopt;
  if (move.kind == PuzzleMoveKind::Turn) return Turned(before, p);
  std::optional<PuzzlePosition> held = Lifted(before, p);
  if (!held) return std::nullopt;
  const int from = before.location[p];
  if (move.kind == PuzzleMoveKind::Drop) {
    const int t = move.socket;
    if (t < 0 || t >= sockets_ || t == from || !CanAim(*held, p, t)) return std::nullopt;
    if (Takes(*held, p, t)) {
      PlugInto(*held, p, t);
      return held;
    }
  } else if (!level_.plugs[p].canSendHome) {
    return std::nullopt;
  }
  SendHome(*held, p);
  return held;
}

// A held plug has a negative location too, so it counts as not plugged in; with no plugs the
// result is true.
bool PuzzleRules::IsWon(const PuzzlePosition& position) const {
  for (int i = 0; i < plugs_; ++i)
    if (position.location[i] < 0) return false;
  return true;
}

std::vector<PuzzleSwitch> PuzzleRules::Switches(const PuzzlePosition& before,
                                                const PuzzlePosition& after) const {
  std::vector<PuzzleSwitch> out;
  // A plug that went from socket 2 to socket 5 appears in both loops: off at 2 here, on at 5
  // below.
  for (int i = 0; i < plugs_; ++i)
    if (before.location[i] >= 0 && before.location[i] != after.location[i])
      out.push_back({i, before.location[i], false});
  for (int i = 0; i < plugs_; ++i)
    if (after.location[i] >= 0 && before.location[i] != after.location[i])
      out.push_back({i, after.location[i], true});
  return out;
}

RulePoint PuzzleRules::World(const PuzzlePosition& b, int s) const {
  const PuzzleSocket& socket = level_.sockets[s];
  if (socket.owner < 0) return socket.position;
  const int host = b.location[socket.owner];
  // With the host unplugged this is only a place in its frame; Takes checks IsOpen before Blocked,
  // so the host is plugged in when a blocker is tested.
  if (host < 0) return socket.position;
  // The host may itself sit in another strip's socket, so its place is found first.
  return level_.OwnSocketWorld(s, World(b, host), b.turn[socket.owner]);
}

bool PuzzleRules::Blocked(const PuzzlePosition& b, int s) const {
  const PuzzleSocket& socket = level_.sockets[s];
  if (socket.owner < 0) return socket.blocked;
  return level_.BlockedAt(World(b, s));
}

}  // namespace game
