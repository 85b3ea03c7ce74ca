#include "game/solver/LevelSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace game {

namespace {

constexpr int kMostPlugs = static_cast<int>(LevelModel::kMostPlugs);
constexpr int kHome = -1;
constexpr int kHeld = -2;

// A position: per plug one byte, (socket + 1) in the upper six bits (0: home), the turn below.
struct Position {
  std::array<std::uint8_t, kMostPlugs> cells{};
  bool operator==(const Position&) const = default;
};

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::uint64_t HashOf(const Position& p) {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::memcpy(&a, p.cells.data(), 8);
  std::memcpy(&b, p.cells.data() + 8, 8);
  return Mix(a ^ Mix(b + 0x9e3779b97f4a7c15ULL));
}

// The plugs' places and turns unpacked, with who holds each socket.
struct Board {
  std::array<std::int8_t, kMostPlugs> location{};
  std::array<std::int8_t, kMostPlugs> turn{};
  std::array<std::int8_t, 64> occupant{};
};

// The game's rules over one model: what each release does to a position.
class Rules {
 public:
  explicit Rules(const LevelModel& model)
      : model_(model),
        plugs_(static_cast<int>(model.plugs.size())),
        sockets_(static_cast<int>(model.sockets.size())) {
    fitMask_.assign(static_cast<std::size_t>(plugs_ * sockets_), 0);
    for (int p = 0; p < plugs_; ++p)
      for (int s = 0; s < sockets_; ++s)
        for (int t = 0; t < 4; ++t)
          for (int h = 0; h < 4; ++h)
            if (model.Fits(p, t, s, h)) fitMask_[Index(p, s)] |= std::uint16_t(1u << (t * 4 + h));
  }

  int Plugs() const { return plugs_; }
  int Sockets() const { return sockets_; }

  Position Pack(const Board& b) const {
    Position p;
    for (int i = 0; i < plugs_; ++i)
      p.cells[i] = static_cast<std::uint8_t>(((b.location[i] + 1) << 2) | (b.turn[i] & 3));
    return p;
  }

  Board Unpack(const Position& p) const {
    Board b;
    b.occupant.fill(-1);
    for (int i = 0; i < plugs_; ++i) {
      b.location[i] = (p.cells[i] >> 2) - 1;
      b.turn[i] = p.cells[i] & 3;
      if (b.location[i] >= 0) b.occupant[b.location[i]] = i;
    }
    return b;
  }

  Board FromModel() const {
    Board b;
    b.occupant.fill(-1);
    for (int i = 0; i < plugs_; ++i) {
      b.location[i] = model_.location[i];
      b.turn[i] = ((model_.turn[i] % 4) + 4) % 4;
      if (b.location[i] >= 0) b.occupant[b.location[i]] = i;
    }
    Settle(b);
    return b;
  }

  static int OffCount(const Position& p, int plugs) {
    int off = 0;
    for (int i = 0; i < plugs; ++i) off += (p.cells[i] >> 2) == 0;
    return off;
  }

  /// Plugs at home over a free socket they fit are pulled in.
  void Settle(Board& b) const {
    for (int p = 0; p < plugs_; ++p) {
      const int h = model_.plugs[p].homeSocket;
      if (b.location[p] != kHome || h < 0 || b.occupant[h] >= 0) continue;
      if (!FitsNow(b, p, h) || model_.sockets[h].blocked) continue;
      b.location[p] = h;
      b.occupant[h] = p;
    }
  }

  /// The position after `move`, or none when the game would not let it happen as planned.
  std::optional<Board> After(const Board& before, const SolverMove& move) const {
    const int p = move.plug;
    if (p < 0 || p >= plugs_) return std::nullopt;
    if (move.kind == SolverMoveKind::Turn) return Turned(before, p);
    std::optional<Board> held = Lifted(before, p);
    if (!held) return std::nullopt;
    const int from = before.location[p];
    if (move.kind == SolverMoveKind::Drop) {
      const int t = move.socket;
      if (t < 0 || t >= sockets_ || t == from || !CanAim(*held, p, t)) return std::nullopt;
      if (Takes(*held, p, t)) {
        PlugInto(*held, p, t);
        return held;
      }
    } else if (model_.plugs[p].homeDropPath.empty()) {
      return std::nullopt;
    }
    SendHome(*held, p);
    return held;
  }

  /// Every move worth trying from `b` with its outcome: each turn, each drop that plugs a
  /// plug in, and per plug one drop that sends it home.
  template <class F>
  void ForEachMove(const Board& b, const Position& here, F&& visit) const {
    for (int p = 0; p < plugs_; ++p) {
      if (const std::optional<Board> turned = Turned(b, p))
        visit(SolverMove{SolverMoveKind::Turn, p, -1}, Pack(*turned));
      const std::optional<Board> held = Lifted(b, p);
      if (!held) continue;
      const int from = b.location[p];
      int failing = -1;
      for (int t = 0; t < sockets_; ++t) {
        if (t == from || !CanAim(*held, p, t)) continue;
        if (!Takes(*held, p, t)) {
          if (failing < 0) failing = t;
          continue;
        }
        Board next = *held;
        PlugInto(next, p, t);
        visit(SolverMove{SolverMoveKind::Drop, p, t}, Pack(next));
      }
      if (from < 0) continue;  // a plug at home sent home again changes nothing
      SolverMove home{SolverMoveKind::SendHome, p, -1};
      if (model_.plugs[p].homeDropPath.empty()) {
        if (failing < 0) continue;
        home = {SolverMoveKind::Drop, p, failing};
      }
      Board next = *held;
      SendHome(next, p);
      const Position packed = Pack(next);
      if (!(packed == here)) visit(home, packed);
    }
  }

 private:
  std::size_t Index(int p, int s) const { return static_cast<std::size_t>(p * sockets_ + s); }

  // A press on a plug lying off over a socket another plug holds would free that socket
  // under the other plug (the pin lets go of the socket it touched last): never planned.
  bool Pressable(const Board& b, int p) const {
    const int rest = model_.plugs[p].homeSocket;
    return !(b.location[p] == kHome && rest >= 0 && b.occupant[rest] >= 0);
  }

  std::optional<Board> Turned(const Board& before, int p) const {
    if (before.location[p] != kHome || !Pressable(before, p)) return std::nullopt;
    Board b = before;
    b.turn[p] = (b.turn[p] + 1) & 3;
    Settle(b);
    return b;
  }

  // The plug in the player's hand: its socket freed, plugs resting over that socket pulled in.
  std::optional<Board> Lifted(const Board& before, int p) const {
    if (!Pressable(before, p) || !Movable(before, p)) return std::nullopt;
    Board b = before;
    const int from = b.location[p];
    if (from >= 0) b.occupant[from] = -1;
    b.location[p] = kHeld;
    Settle(b);
    return b;
  }

  bool Takes(const Board& held, int p, int t) const {
    return held.occupant[t] < 0 && IsOpen(held, t) && FitsNow(held, p, t) && !Blocked(held, t);
  }

  static void PlugInto(Board& b, int p, int t) {
    b.location[p] = t;
    b.occupant[t] = p;
  }

  void SendHome(Board& b, int p) const {
    b.location[p] = kHome;
    Settle(b);
  }

  bool Movable(const Board& b, int p) const {
    for (int own : model_.plugs[p].ownSockets)
      if (b.occupant[own] >= 0) return false;
    return true;
  }

  bool IsOpen(const Board& b, int s) const {
    const int owner = model_.sockets[s].owner;
    return owner < 0 || b.location[owner] >= 0;
  }

  int HoleQuarter(const Board& b, int s) const {
    const ModelSocket& socket = model_.sockets[s];
    return socket.owner < 0 ? socket.holeQuarter : (socket.holeQuarter + b.turn[socket.owner]) & 3;
  }

  bool FitsNow(const Board& b, int p, int s) const {
    const int bit = b.turn[p] * 4 + HoleQuarter(b, s);
    return (fitMask_[Index(p, s)] >> bit) & 1u;
  }

  engine::Vec3 World(const Board& b, int s) const {
    const ModelSocket& socket = model_.sockets[s];
    if (socket.owner < 0) return socket.position;
    const int host = b.location[socket.owner];
    if (host < 0) return socket.position;
    return model_.OwnSocketWorld(s, World(b, host), b.turn[socket.owner]);
  }

  bool Blocked(const Board& b, int s) const {
    const ModelSocket& socket = model_.sockets[s];
    if (socket.owner < 0) return socket.blocked;
    return model_.BlockedAt(World(b, s));
  }

  bool CanAim(const Board& b, int p, int s) const {
    const int owner = model_.sockets[s].owner;
    if (owner == p) return false;
    return model_.AimReaches(s, owner < 0 ? 0 : b.turn[owner]);
  }

  const LevelModel& model_;
  int plugs_;
  int sockets_;
  std::vector<std::uint16_t> fitMask_;
};

// A* over positions with a bucket queue on the estimated total.
class Search {
 public:
  Search(const Rules& rules, std::size_t budget) : rules_(rules), budget_(budget) {}

  struct Outcome {
    bool found = false;
    bool complete = true;
    std::vector<SolverMove> moves;
    std::size_t visited = 0;
  };

  /// The fewest moves from `start` to a win, not looking past `bound` moves.
  Outcome Run(const Position& start, int bound) {
    Outcome out;
    Add(start, kNone, {}, 0);
    Push(0);
    const int plugs = rules_.Plugs();
    for (std::size_t f = 0; f < buckets_.size(); ++f) {
      while (!buckets_[f].empty()) {
        const std::uint32_t at = buckets_[f].back();
        buckets_[f].pop_back();
        Record& record = records_[at];
        if (record.closed || Estimate(at) != static_cast<int>(f)) continue;
        record.closed = true;
        if (Rules::OffCount(record.position, plugs) == 0) {
          out.found = true;
          for (std::uint32_t i = at; records_[i].parent != kNone; i = records_[i].parent)
            out.moves.push_back(records_[i].move);
          std::reverse(out.moves.begin(), out.moves.end());
          out.visited = records_.size();
          return out;
        }
        if (records_.size() >= budget_) {
          out.complete = false;
          out.visited = records_.size();
          return out;
        }
        const int g = record.g;
        const Position here = record.position;
        const Board board = rules_.Unpack(here);
        rules_.ForEachMove(board, here, [&](const SolverMove& move, const Position& next) {
          const int ng = g + 1;
          if (ng + Rules::OffCount(next, plugs) > bound) return;
          const std::uint32_t found = Find(next);
          if (found == kNone) {
            Push(Add(next, at, move, ng));
          } else if (!records_[found].closed && ng < records_[found].g) {
            records_[found].g = ng;
            records_[found].parent = at;
            records_[found].move = move;
            Push(found);
          }
        });
      }
    }
    out.visited = records_.size();
    return out;
  }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  struct Record {
    Position position;
    std::uint32_t parent = kNone;
    SolverMove move;
    int g = 0;
    bool closed = false;
  };

  int Estimate(std::uint32_t at) const {
    return records_[at].g + Rules::OffCount(records_[at].position, rules_.Plugs());
  }

  void Push(std::uint32_t at) {
    const auto f = static_cast<std::size_t>(Estimate(at));
    if (buckets_.size() <= f) buckets_.resize(f + 1);
    buckets_[f].push_back(at);
  }

  std::uint32_t Add(const Position& p, std::uint32_t parent, const SolverMove& move, int g) {
    if ((records_.size() + 1) * 2 > slots_.size()) Grow();
    const auto at = static_cast<std::uint32_t>(records_.size());
    records_.push_back({p, parent, move, g, false});
    Place(at);
    return at;
  }

  std::uint32_t Find(const Position& p) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = HashOf(p) & mask;; i = (i + 1) & mask) {
      const std::uint32_t at = slots_[i];
      if (at == kNone) return kNone;
      if (records_[at].position == p) return at;
    }
  }

  void Place(std::uint32_t at) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = HashOf(records_[at].position) & mask;
    while (slots_[i] != kNone) i = (i + 1) & mask;
    slots_[i] = at;
  }

  void Grow() {
    slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), kNone);
    for (std::uint32_t at = 0; at < records_.size(); ++at) Place(at);
  }

  const Rules& rules_;
  std::size_t budget_;
  std::vector<Record> records_;
  std::vector<std::uint32_t> slots_;
  std::vector<std::vector<std::uint32_t>> buckets_;
};

constexpr int kNoBound = 1 << 20;

LevelModel WithBoard(const LevelModel& model, const Board& b) {
  LevelModel out = model;
  for (std::size_t i = 0; i < out.plugs.size(); ++i) {
    out.location[i] = b.location[i];
    out.turn[i] = b.turn[i];
  }
  return out;
}

}  // namespace

SolverResult LevelSolver::Solve(const LevelModel& model, std::size_t stateBudget) {
  if (std::string problem = model.SizeProblem(); !problem.empty()) {
    SolverResult refused;
    refused.complete = false;
    refused.refusal = std::move(problem);
    return refused;
  }
  const Rules rules(model);
  Search search(rules, stateBudget);
  Search::Outcome outcome = search.Run(rules.Pack(rules.FromModel()), kNoBound);
  SolverResult result;
  result.solvable = outcome.found;
  result.complete = outcome.complete;
  result.fewestMoves = static_cast<int>(outcome.moves.size());
  result.moves = std::move(outcome.moves);
  result.statesVisited = outcome.visited;
  return result;
}

int LevelSolver::CountWinningFirstMoves(const LevelModel& model, int moveBudget,
                                        std::size_t stateBudget) {
  if (moveBudget < 1 || !model.SizeProblem().empty()) return 0;
  const Rules rules(model);
  const Board start = rules.FromModel();
  const Position here = rules.Pack(start);
  std::vector<Position> firsts;
  rules.ForEachMove(start, here, [&](const SolverMove&, const Position& next) {
    if (std::find(firsts.begin(), firsts.end(), next) == firsts.end()) firsts.push_back(next);
  });
  int count = 0;
  for (const Position& next : firsts) {
    Search search(rules, stateBudget);
    if (search.Run(next, moveBudget - 1).found) ++count;
  }
  return count;
}

SolverHint LevelSolver::Hint(const LevelModel& model, std::size_t stateBudget) {
  const SolverResult result = Solve(model, stateBudget);
  SolverHint hint;
  if (!result.solvable || result.moves.empty()) return hint;
  hint.found = true;
  hint.movesToWin = result.fewestMoves;
  const SolverMove& first = result.moves.front();
  hint.plug = first.plug;
  std::size_t i = 0;
  while (i < result.moves.size() && result.moves[i].kind == SolverMoveKind::Turn &&
         result.moves[i].plug == first.plug) {
    ++hint.turns;
    ++i;
  }
  if (i < result.moves.size() && result.moves[i].plug == first.plug) {
    if (result.moves[i].kind == SolverMoveKind::Drop) hint.socket = result.moves[i].socket;
    if (result.moves[i].kind == SolverMoveKind::SendHome) hint.sendHome = true;
  }
  return hint;
}

LevelModel LevelSolver::Apply(const LevelModel& model, const SolverMove& move) {
  if (!model.SizeProblem().empty()) return model;  // nothing the rules could hold
  const Rules rules(model);
  const std::optional<Board> next = rules.After(rules.FromModel(), move);
  if (!next) return WithBoard(model, rules.FromModel());
  LevelModel out = WithBoard(model, *next);
  if (out.hasLimit) --out.movesLeft;
  return out;
}

bool LevelSolver::IsWon(const LevelModel& model) {
  if (!model.SizeProblem().empty()) return false;
  const Rules rules(model);
  const Board b = rules.FromModel();
  for (int i = 0; i < rules.Plugs(); ++i)
    if (b.location[i] < 0) return false;
  return true;
}

}  // namespace game
