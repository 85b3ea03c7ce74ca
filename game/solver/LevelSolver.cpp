/*
 * Turns a level model into puzzle rules and a start position, packs positions into sixteen bytes
 * and searches them best first for a shortest win. Solve runs one search with a bound too high to
 * matter, and Hint reads the front of the move list Solve returns. CountWinningFirstMoves runs a
 * bounded search from every distinct position one move away, while Apply and IsWon ask the rules
 * without searching. Rules and search tables are built afresh inside a call, so no state passes
 * from one call to the next. The model's size has to be checked before anything is packed, because
 * a larger one would not fit the bytes.
 */
#include "game/solver/LevelSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "game/rules/PuzzleRules.h"

namespace game {

namespace {

constexpr int kMostPlugs = static_cast<int>(LevelModel::kMostPlugs);

// A position: per plug one byte, (socket + 1) in the upper six bits (0: home), the turn below.
struct Position {
  // Bytes past the level's last plug stay zero, so comparing and hashing all sixteen gives equal
  // results for equal boards.
  std::array<std::uint8_t, kMostPlugs> cells{};
  bool operator==(const Position&) const = default;
};

// The table index is taken from the low bits of the hash, so the shifts carry high bits down and
// the multiplications, wrapping at 64 bits, spread them again.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Mixing one half before joining it to the other makes their order count. The added constant keeps
// an all-zero second half, the usual case with eight plugs or fewer, from mixing to zero.
std::uint64_t HashOf(const Position& p) {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::memcpy(&a, p.cells.data(), 8);
  std::memcpy(&b, p.cells.data() + 8, 8);
  return Mix(a ^ Mix(b + 0x9e3779b97f4a7c15ULL));
}

// The rules' positions packed for the search and unpacked again.
class Packing {
 public:
  explicit Packing(const PuzzleRules& rules) : plugs_(rules.Plugs()) {}

  // Socket 4 with turn 3 becomes (4 + 1) << 2 | 3 = 23, and home (-1) with turn 2 becomes 2. The
  // mask brings any turn into 0 to 3, so -1 packs as 3.
  Position Pack(const PuzzlePosition& b) const {
    Position p;
    for (int i = 0; i < plugs_; ++i)
      p.cells[i] = static_cast<std::uint8_t>(((b.location[i] + 1) << 2) | (b.turn[i] & 3));
    return p;
  }

  // Reverses Pack: 23 gives socket 5 - 1 = 4 and turn 3. The occupant table is not packed, so it
  // is rebuilt here from the locations, with -1 marking an empty socket.
  PuzzlePosition Unpack(const Position& p) const {
    PuzzlePosition b;
    b.occupant.fill(-1);
    for (int i = 0; i < plugs_; ++i) {
      b.location[i] = static_cast<std::int8_t>((p.cells[i] >> 2) - 1);
      b.turn[i] = static_cast<std::int8_t>(p.cells[i] & 3);
      if (b.location[i] >= 0) b.occupant[b.location[i]] = static_cast<std::int8_t>(i);
    }
    return b;
  }

  // Counts the plugs at home. The plug count has to be passed in because unused cells are zero too
  // and would otherwise count as plugs that are off.
  static int OffCount(const Position& p, int plugs) {
    int off = 0;
    for (int i = 0; i < plugs; ++i) off += (p.cells[i] >> 2) == 0;
    return off;
  }

 private:
  int plugs_;
};

PuzzlePosition StartOf(const PuzzleRules& rules, const LevelModel& model) {
  return rules.Start(model.location, model.turn);
}

// A* over positions with a bucket queue on the estimated total.
class Search {
 public:
  Search(const PuzzleRules& rules, std::size_t budget)
      : rules_(rules), packing_(rules), budget_(budget) {}

  // The moves run from the start to the win and are empty when the start is already won. With a
  // finite bound, complete without found means only that no win lies within that bound.
  struct Outcome {
    bool found = false;
    bool complete = true;
    std::vector<SolverMove> moves;
    std::size_t visited = 0;
  };

  /// The fewest moves from `start` to a win, not looking past `bound` moves.
  Outcome Run(const Position& start, int bound) {
    Outcome out;
    // Push(0) relies on the start being the first record, so a Search object serves one Run.
    Add(start, kNone, {}, 0);
    Push(0);
    const int plugs = rules_.Plugs();
    // Buckets are added while this loop runs, but never before f: a move costs one and plugs in at
    // most one plug. From g 2 with 3 off (bucket 5), plugging in gives 3 + 2 = 5, a plain turn 3 +
    // 3 = 6.
    for (std::size_t f = 0; f < buckets_.size(); ++f) {
      while (!buckets_[f].empty()) {
        const std::uint32_t at = buckets_[f].back();
        buckets_[f].pop_back();
        Record& record = records_[at];
        // Old entries are not removed when a record improves. One first reached at g 4 with 2 off
        // sits in bucket 6; found again at g 3 it also enters bucket 5, and the entry in 6 is
        // skipped later.
        if (record.closed || Estimate(at) != static_cast<int>(f)) continue;
        record.closed = true;
        // The win is tested when a position is taken out, not when it is first reached, because a
        // cheaper way to it may still turn up until then.
        if (Packing::OffCount(record.position, plugs) == 0) {
          out.found = true;
          for (std::uint32_t i = at; records_[i].parent != kNone; i = records_[i].parent)
            out.moves.push_back(records_[i].move);
          std::reverse(out.moves.begin(), out.moves.end());
          out.visited = records_.size();
          return out;
        }
        // Tested after the win, so a win taken out with the budget full still counts. The test
        // runs once per expanded position, so one expansion can carry the records past the budget.
        if (records_.size() >= budget_) {
          out.complete = false;
          out.visited = records_.size();
          return out;
        }
        // Copied out because Add may reallocate the records during the callback, which would leave
        // `record` dangling.
        const int g = record.g;
        const Position here = record.position;
        const PuzzlePosition board = packing_.Unpack(here);
        rules_.ForEachMove(board, [&](const SolverMove& move, const PuzzlePosition& after) {
          const Position next = packing_.Pack(after);
          const int ng = g + 1;
          if (ng + Packing::OffCount(next, plugs) > bound) return;
          const std::uint32_t found = Find(next);
          if (found == kNone) {
            Push(Add(next, at, move, ng));
          } else if (!records_[found].closed && ng < records_[found].g) {
            // The new cost must be stored before Push, which chooses the bucket from it.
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
    return records_[at].g + Packing::OffCount(records_[at].position, rules_.Plugs());
  }

  void Push(std::uint32_t at) {
    const auto f = static_cast<std::size_t>(Estimate(at));
    if (buckets_.size() <= f) buckets_.resize(f + 1);
    buckets_[f].push_back(at);
  }

  // The caller must know that the position is new, as duplicates are not looked for. Growing comes
  // before the append, or Grow would place the new record and Place would enter it a second time.
  std::uint32_t Add(const Position& p, std::uint32_t parent, const SolverMove& move, int g) {
    if ((records_.size() + 1) * 2 > slots_.size()) Grow();
    const auto at = static_cast<std::uint32_t>(records_.size());
    records_.push_back({p, parent, move, g, false});
    Place(at);
    return at;
  }

  // Probes slot by slot until the position or a free slot turns up. At least half the slots stay
  // free, so the loop ends; the empty table is handled first because its mask would wrap round.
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

  // Sizes start at 1024 and double, staying powers of two as the index mask requires. The slots
  // hold record indices, so the records themselves do not move.
  void Grow() {
    slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), kNone);
    for (std::uint32_t at = 0; at < records_.size(); ++at) Place(at);
  }

  const PuzzleRules& rules_;
  Packing packing_;
  std::size_t budget_;
  std::vector<Record> records_;
  std::vector<std::uint32_t> slots_;
  std::vector<std::vector<std::uint32_t>> buckets_;
};

constexpr int kNoBound = 1 << 20;

LevelModel WithBoard(const LevelModel& model, const PuzzlePosition& b) {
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
  const PuzzleRules rules(model.Puzzle());
  Search search(rules, stateBudget);
  Search::Outcome outcome = search.Run(Packing(rules).Pack(StartOf(rules, model)), kNoBound);
  SolverResult result;
  result.solvable = outcome.found;
  result.complete = outcome.complete;
  // The length must be read before the next line moves the list away.
  result.fewestMoves = static_cast<int>(outcome.moves.size());
  result.moves = std::move(outcome.moves);
  result.statesVisited = outcome.visited;
  return result;
}

int LevelSolver::CountWinningFirstMoves(const LevelModel& model, int moveBudget,
                                        std::size_t stateBudget) {
  if (moveBudget < 1 || !model.SizeProblem().empty()) return 0;
  const PuzzleRules rules(model.Puzzle());
  const Packing packing(rules);
  const PuzzlePosition start = StartOf(rules, model);
  std::vector<Position> firsts;
  rules.ForEachMove(start, [&](const SolverMove&, const PuzzlePosition& after) {
    const Position next = packing.Pack(after);
    if (std::find(firsts.begin(), firsts.end(), next) == firsts.end()) firsts.push_back(next);
  });
  int count = 0;
  for (const Position& next : firsts) {
    Search search(rules, stateBudget);
    // The first move is already spent: with a budget of 3 the rest must win in 2. A search that
    // hits its state budget adds nothing to the count.
    if (search.Run(next, moveBudget - 1).found) ++count;
  }
  return count;
}

SolverHint LevelSolver::Hint(const LevelModel& model, std::size_t stateBudget) {
  const SolverResult result = Solve(model, stateBudget);
  SolverHint hint;
  // A level already won has no next move, so it too leaves the hint not found.
  if (!result.solvable || result.moves.empty()) return hint;
  hint.found = true;
  hint.movesToWin = result.fewestMoves;
  const SolverMove& first = result.moves.front();
  hint.plug = first.plug;
  std::size_t i = 0;
  // Folds the leading turns of one plug into a count: turn A, turn A, drop A into 3 gives two
  // turns and socket 3. Turn A followed by a move of B gives one turn and no target.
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
  const PuzzleRules rules(model.Puzzle());
  const PuzzlePosition start = StartOf(rules, model);
  const std::optional<PuzzlePosition> next = rules.After(start, move);
  // A move the rules refuse leaves the board as it was and costs nothing from the limit.
  if (!next) return WithBoard(model, start);
  LevelModel out = WithBoard(model, *next);
  if (out.hasLimit) --out.movesLeft;
  return out;
}

bool LevelSolver::IsWon(const LevelModel& model) {
  if (!model.SizeProblem().empty()) return false;
  const PuzzleRules rules(model.Puzzle());
  return rules.IsWon(StartOf(rules, model));
}

}  // namespace game
