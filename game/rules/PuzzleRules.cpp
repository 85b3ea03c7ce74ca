#include "game/rules/PuzzleRules.h"

#include <bit>
#include <utility>

#include "game/rules/PlugRules.h"

namespace game {

namespace {
constexpr int kHome = PuzzlePosition::kHome;
constexpr int kHeld = PuzzlePosition::kHeld;
}  // namespace

PuzzleRules::PuzzleRules(PuzzleLevel level)
    : level_(std::move(level)),
      plugs_(static_cast<int>(level_.plugs.size())),
      sockets_(static_cast<int>(level_.sockets.size())) {
  restingOver_.assign(static_cast<std::size_t>(sockets_), 0);
  for (int p = 0; p < plugs_; ++p)
    if (const int h = level_.plugs[p].homeSocket; h >= 0 && h < sockets_)
      restingOver_[h] |= std::uint16_t(1u << p);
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

void PuzzleRules::Settle(PuzzlePosition& b) const {
  for (int p = 0; p < plugs_; ++p) {
    const int h = level_.plugs[p].homeSocket;
    if (b.location[p] != kHome || h < 0 || b.occupant[h] >= 0) continue;
    // A plug resting over its home socket is pulled in as a released one is.
    if (!FitsNow(b, p, h)) continue;
    if (PlugRules::OnArrival(level_.sockets[h].blocked) != PlugRules::Arrival::SwitchOn) continue;
    b.location[p] = static_cast<std::int8_t>(h);
    b.occupant[h] = static_cast<std::int8_t>(p);
  }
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

bool PuzzleRules::IsWon(const PuzzlePosition& position) const {
  for (int i = 0; i < plugs_; ++i)
    if (position.location[i] < 0) return false;
  return true;
}

bool PuzzleRules::Same(const PuzzlePosition& a, const PuzzlePosition& b) const {
  for (int i = 0; i < plugs_; ++i)
    if (a.location[i] != b.location[i] || a.turn[i] != b.turn[i]) return false;
  return true;
}

std::vector<PuzzleSwitch> PuzzleRules::Switches(const PuzzlePosition& before,
                                                const PuzzlePosition& after) const {
  std::vector<PuzzleSwitch> out;
  for (int i = 0; i < plugs_; ++i)
    if (before.location[i] >= 0 && before.location[i] != after.location[i])
      out.push_back({i, before.location[i], false});
  for (int i = 0; i < plugs_; ++i)
    if (after.location[i] >= 0 && before.location[i] != after.location[i])
      out.push_back({i, after.location[i], true});
  return out;
}

bool PuzzleRules::Pressable(const PuzzlePosition& b, int p) const {
  const int at = b.location[p];
  if (at == kHome) {
    const int rest = level_.plugs[p].homeSocket;
    return !(rest >= 0 && b.occupant[rest] >= 0);
  }
  // A plug lying off over the socket this one sits in covers it at the same height: the
  // press reaches whichever of the two joined the level first, the one earlier in it.
  for (unsigned m = restingOver_[at] & ((1u << p) - 1u); m != 0; m &= m - 1u)
    if (b.location[std::countr_zero(m)] == kHome) return false;
  return true;
}

std::optional<PuzzlePosition> PuzzleRules::Turned(const PuzzlePosition& before, int p) const {
  if (before.location[p] != kHome || !Pressable(before, p)) return std::nullopt;
  PuzzlePosition b = before;
  b.turn[p] = static_cast<std::int8_t>((b.turn[p] + 1) & 3);
  Settle(b);
  return b;
}

std::optional<PuzzlePosition> PuzzleRules::Lifted(const PuzzlePosition& before, int p) const {
  if (!Pressable(before, p) || !Movable(before, p)) return std::nullopt;
  PuzzlePosition b = before;
  const int from = b.location[p];
  if (from >= 0) b.occupant[from] = -1;
  b.location[p] = static_cast<std::int8_t>(kHeld);
  Settle(b);
  return b;
}

bool PuzzleRules::Takes(const PuzzlePosition& held, int p, int t) const {
  if (!PlugRules::Heeds(held.occupant[t] >= 0, level_.sockets[t].owner == p)) return false;
  if (!IsOpen(held, t) || !FitsNow(held, p, t)) return false;
  return PlugRules::OnRelease(true, Blocked(held, t), true) == PlugRules::Release::PlugIn;
}

void PuzzleRules::PlugInto(PuzzlePosition& b, int p, int t) {
  b.location[p] = static_cast<std::int8_t>(t);
  b.occupant[t] = static_cast<std::int8_t>(p);
}

void PuzzleRules::SendHome(PuzzlePosition& b, int p) const {
  b.location[p] = static_cast<std::int8_t>(kHome);
  Settle(b);
}

bool PuzzleRules::Movable(const PuzzlePosition& b, int p) const {
  const PuzzlePlug& plug = level_.plugs[p];
  int taken = 0;
  for (int own : plug.ownSockets)
    if (b.occupant[own] >= 0) {
      taken = 1;  // one is enough to refuse
      break;
    }
  return PlugRules::CanLift(plug.plugType, static_cast<int>(plug.ownSockets.size()), taken);
}

bool PuzzleRules::IsOpen(const PuzzlePosition& b, int s) const {
  const int owner = level_.sockets[s].owner;
  return owner < 0 || PlugRules::OwnSocketsOpen(b.location[owner] >= 0);
}

int PuzzleRules::HoleQuarter(const PuzzlePosition& b, int s) const {
  const PuzzleSocket& socket = level_.sockets[s];
  return socket.owner < 0 ? socket.holeQuarter : (socket.holeQuarter + b.turn[socket.owner]) & 3;
}

bool PuzzleRules::FitsNow(const PuzzlePosition& b, int p, int s) const {
  const int bit = b.turn[p] * 4 + HoleQuarter(b, s);
  return (fitMask_[Index(p, s)] >> bit) & 1u;
}

RulePoint PuzzleRules::World(const PuzzlePosition& b, int s) const {
  const PuzzleSocket& socket = level_.sockets[s];
  if (socket.owner < 0) return socket.position;
  const int host = b.location[socket.owner];
  if (host < 0) return socket.position;
  return level_.OwnSocketWorld(s, World(b, host), b.turn[socket.owner]);
}

bool PuzzleRules::Blocked(const PuzzlePosition& b, int s) const {
  const PuzzleSocket& socket = level_.sockets[s];
  if (socket.owner < 0) return socket.blocked;
  return level_.BlockedAt(World(b, s));
}

bool PuzzleRules::CanAim(const PuzzlePosition& b, int p, int s) const {
  const int owner = level_.sockets[s].owner;
  if (owner == p) return false;
  return level_.AimReaches(s, owner < 0 ? 0 : b.turn[owner]);
}

}  // namespace game
