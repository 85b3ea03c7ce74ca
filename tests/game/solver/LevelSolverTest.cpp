// The solver on small levels built as plain models, each with a known answer:
// turns, two-pin plugs either way round, strip plugs that must be powered first,
// blockers, plugs that rest on the wrong socket, levels that cannot be won and
// limits one move too short.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/solver/LevelModel.h"
#include "game/solver/LevelSolver.h"

namespace {

using game::HoleType;
using game::LevelModel;
using game::LevelSolver;
using game::SolverMove;
using game::SolverMoveKind;

// Builds a model the way the reader lays one out: sockets on fixed strips at whole
// units along x, plugs at home on the table nearer the player.
struct FixtureLevel {
  // Sockets, plugs, locations and turns refer to each other by index, so entries are only appended
  // here and the returned indices stay valid while a test goes on building.
  LevelModel model;

  // Adds a wall socket and returns its index, which plugs use as a home and moves use as a target.
  // The index is also its x position, so socket 2 lies at x = 2. A strip's own sockets share the
  // same list, so they use up indices too.
  int Socket(HoleType hole, int quarter, bool blocked = false) {
    game::ModelSocket socket;
    const int index = static_cast<int>(model.sockets.size());
    socket.path = "PlugSocketManager/Strip/Socket" + std::to_string(index + 1);
    socket.aimPath = "Aims/Strip-" + std::to_string(index + 1);
    socket.holeType = hole;
    socket.holeQuarter = quarter;
    socket.position = {static_cast<float>(index), 0.36f, 0.0f};
    socket.blocked = blocked;
    model.sockets.push_back(socket);
    return index;
  }

  // Adds a plug and returns its index. `plugs`, `location` and `turn` are parallel lists that must
  // grow together, or a plug would be read with another plug's place or turn. A `homeSocket` of -1
  // means the plug's home is on the table; any other value must be the index of a socket that has
  // already been added, because its position is read here.
  int Plug(HoleType pins, int turn, int homeSocket = -1) {
    game::ModelPlug plug;
    const int index = static_cast<int>(model.plugs.size());
    plug.name = "Plug" + std::to_string(index + 1);
    plug.path = "PlugManager/" + plug.name;
    plug.holeType = pins;
    plug.homeSocket = homeSocket;
    plug.homeDropPath = "Devices/Lamp" + std::to_string(index + 1);
    // A plug resting on a socket has its home half a unit above it. Otherwise it lies on the table
    // at z = -3, spaced along x by its own index.
    plug.home = homeSocket >= 0 ? model.sockets[homeSocket].position + engine::Vec3(0, 0.5f, 0)
                                : engine::Vec3(static_cast<float>(index), 0.3f, -3.0f);
    model.plugs.push_back(plug);
    // The location starts at -1 even for a plug whose home is a socket. Resting over a socket is
    // not the same as being plugged in.
    model.location.push_back(-1);
    model.turn.push_back(turn);
    return index;
  }

  // A plug that is itself a strip with `count` own sockets of `holes`, laid along its x.
  int StripPlug(HoleType pins, int turn, HoleType holes, int count) {
    // Goes through `Plug` first so that the strip gets its location and turn entries, then fills
    // in what makes it a strip.
    const int plug = Plug(pins, turn);
    model.plugs[plug].plugType = game::PlugType::PowerStrip;
    for (int k = 0; k < count; ++k) {
      game::ModelSocket own;
      own.path = model.plugs[plug].path + "/Socket" + std::to_string(k + 1);
      own.aimPath = model.plugs[plug].path + "/Aim-" + std::to_string(k + 1);
      own.holeType = holes;
      own.owner = plug;
      // Centres the sockets on the strip: a count of 1 gives x = 0, and a count of 3 gives -1, 0
      // and 1.
      own.position = {static_cast<float>(k) - (count - 1) / 2.0f, 0.06f, 0.0f};
      own.aimOffset = LevelModel::TurnedBy(-turn, engine::Vec3(0, 0.8f, -3.0f));
      // The size is taken before the push, so it is the index the socket is about to receive.
      // Swapping these two lines would record an index one too high.
      model.plugs[plug].ownSockets.push_back(static_cast<int>(model.sockets.size()));
      model.sockets.push_back(own);
    }
    return plug;
  }
};

// One level with its known answer. The level is a function, so each test builds a fresh model and
// cannot see changes made by another. `fewestMoves` is not read when `solvable` is false.
struct SolverCase {
  const char* what;
  std::function<LevelModel()> level;
  bool solvable;
  int fewestMoves;
};

// The tests pick entries by position, and the range given to the suite below must match the number
// of entries.
const std::vector<SolverCase>& Cases() {
  static const std::vector<SolverCase> cases = {
      {"a three-pin plug needs one turn before it fits",
       [] {
         FixtureLevel f;
         // The three-pin plug must match the socket's quarter: one tap takes it from 0 to 1, and
         // the drop is the second move.
         f.Socket(HoleType::Three, 1);
         f.Plug(HoleType::Three, 0);
         return f.model;
       },
       true, 2},
      {"a two-pin plug fits a socket turned half round",
       [] {
         FixtureLevel f;
         // Two pins look the same after half a round, so quarter 2 accepts turn 0 and the drop
         // alone wins.
         f.Socket(HoleType::Two, 2);
         f.Plug(HoleType::Two, 0);
         return f.model;
       },
       true, 1},
      {"a two-pin plug fits a three-hole socket either way round",
       [] {
         FixtureLevel f;
         f.Socket(HoleType::Three, 0);
         f.Plug(HoleType::Two, 2);
         return f.model;
       },
       true, 1},
      {"a two-pin plug across its socket needs a quarter turn",
       [] {
         FixtureLevel f;
         // A quarter apart is the one difference that half-round symmetry does not cover, so one
         // tap and one drop are needed.
         f.Socket(HoleType::Two, 1);
         f.Plug(HoleType::Two, 0);
         return f.model;
       },
       true, 2},
      {"a plug turned a quarter past its hole takes three taps round",
       [] {
         FixtureLevel f;
         // A tap turns one way only, so going from 1 back to 0 runs 1, 2, 3, 0. Three taps and the
         // drop make four moves.
         f.Socket(HoleType::Three, 0);
         f.Plug(HoleType::Three, 1);
         return f.model;
       },
       true, 4},
      {"a strip plug must be powered before its own socket takes a plug",
       [] {
         FixtureLevel f;
         // The strip goes into the wall socket first, which powers its own socket for the two-pin
         // plug: two drops and no taps.
         f.Socket(HoleType::Four, 0);
         f.StripPlug(HoleType::Four, 0, HoleType::Two, 1);
         f.Plug(HoleType::Two, 0);
         return f.model;
       },
       true, 2},
      {"a blocker over the socket a plug fits as it lies forces a turn and the other socket",
       [] {
         FixtureLevel f;
         // The blocked socket is the one that would take the plug in a single drop. The free one
         // is a quarter round, which makes it a tap and a drop.
         f.Socket(HoleType::Three, 0, true);
         f.Socket(HoleType::Three, 1);
         f.Plug(HoleType::Three, 0);
         return f.model;
       },
       true, 2},
      {"a plug resting turned wrong on its socket is turned in where it lies",
       [] {
         FixtureLevel f;
         // The plug already lies over its socket, so once the tap brings it to quarter 1 it goes
         // in without a drop, and the turn is the only move.
         const int socket = f.Socket(HoleType::Three, 1);
         f.Plug(HoleType::Three, 0, socket);
         return f.model;
       },
       true, 1},
      {"a two-pin plug holding the only three-hole socket makes room",
       [] {
         FixtureLevel f;
         // The two-pin plug starts on the socket that the three-pin plug needs. It fits the
         // two-hole socket as well, so moving it there and then dropping the other takes two
         // moves.
         const int three = f.Socket(HoleType::Three, 0);
         f.Socket(HoleType::Two, 0);
         f.Plug(HoleType::Two, 0, three);
         f.Plug(HoleType::Three, 0);
         return f.model;
       },
       true, 2},
      {"a three-pin plug and only a four-hole socket: no win",
       [] {
         FixtureLevel f;
         f.Socket(HoleType::Four, 0);
         f.Plug(HoleType::Three, 0);
         return f.model;
       },
       false, 0},
      {"two plugs and one socket: no win",
       [] {
         FixtureLevel f;
         f.Socket(HoleType::Four, 0);
         f.Plug(HoleType::Four, 0);
         f.Plug(HoleType::Four, 0);
         return f.model;
       },
       false, 0},
      {"a blocked socket is no socket: no win",
       [] {
         FixtureLevel f;
         f.Socket(HoleType::Four, 0, true);
         f.Plug(HoleType::Four, 0);
         return f.model;
       },
       false, 0},
  };
  return cases;
}

// The parameter is an index into `Cases()`, and both tests below run once for each index.
class LevelSolverCases : public ::testing::TestWithParam<std::size_t> {};

// Checks the solver's answer by replaying it: the returned moves are applied one at a time to a
// copy of the level. An unwinnable level must still report a complete search, which tells a proven
// "no" from a search that was given up.
TEST_P(LevelSolverCases, FindsTheFewestMovesAndASequenceThatWins) {
  const SolverCase& c = Cases()[GetParam()];
  SCOPED_TRACE(c.what);
  const LevelModel model = c.level();
  const game::SolverResult result = LevelSolver::Solve(model);
  EXPECT_TRUE(result.complete);
  ASSERT_EQ(result.solvable, c.solvable);
  if (!c.solvable) return;
  EXPECT_EQ(result.fewestMoves, c.fewestMoves);
  ASSERT_EQ(result.moves.size(), static_cast<std::size_t>(c.fewestMoves));
  LevelModel played = model;
  for (const SolverMove& move : result.moves) {
    // A position that is already won here would mean the sequence carries moves it does not need.
    EXPECT_FALSE(LevelSolver::IsWon(played)) << "won before the last move";
    played = LevelSolver::Apply(played, move);
  }
  EXPECT_TRUE(LevelSolver::IsWon(played));
}

// A limit one below the fewest moves leaves no first move that wins; the fewest moves leave one.
TEST_P(LevelSolverCases, NoFirstMoveWinsWithinALimitOneBelowTheFewestMoves) {
  const SolverCase& c = Cases()[GetParam()];
  SCOPED_TRACE(c.what);
  const LevelModel model = c.level();
  if (!c.solvable) {
    // An unwinnable level has no winning first move however generous the limit, so 12 is simply
    // more than any solvable case here needs.
    EXPECT_EQ(LevelSolver::CountWinningFirstMoves(model, 12), 0);
    return;
  }
  // For a case won in one move this asks with a limit of 0.
  EXPECT_EQ(LevelSolver::CountWinningFirstMoves(model, c.fewestMoves - 1), 0);
  // At least one rather than exactly one, since different first moves may lead to equally short
  // wins.
  EXPECT_GE(LevelSolver::CountWinningFirstMoves(model, c.fewestMoves), 1);
}

// The range stops before its end, so it yields 0 to 11 for the twelve cases. A case added to the
// list runs only if the end is raised with it.
INSTANTIATE_TEST_SUITE_P(Fixtures, LevelSolverCases, ::testing::Range<std::size_t>(0, 12));

// The wall socket is index 0 and the strip's own socket index 1, so the expected moves are plug 0
// to socket 0, then plug 1 to socket 1.
TEST(LevelSolverTest, TheStripPlugGoesFirstAndItsOwnSocketIsTheTarget) {
  FixtureLevel f;
  const int wall = f.Socket(HoleType::Four, 0);
  const int strip = f.StripPlug(HoleType::Four, 0, HoleType::Two, 1);
  const int plug = f.Plug(HoleType::Two, 0);
  const game::SolverResult result = LevelSolver::Solve(f.model);
  // Stops the test here if the count is wrong, because the lines below index into the moves.
  ASSERT_EQ(result.moves.size(), 2u);
  EXPECT_EQ(result.moves[0], (SolverMove{SolverMoveKind::Drop, strip, wall}));
  EXPECT_EQ(result.moves[1],
            (SolverMove{SolverMoveKind::Drop, plug, f.model.plugs[strip].ownSockets[0]}));
  // Dropped on the strip's socket before the strip has power, the plug goes home.
  const LevelModel early =
      LevelSolver::Apply(f.model, {SolverMoveKind::Drop, plug, f.model.plugs[strip].ownSockets[0]});
  EXPECT_EQ(early.location[plug], -1);
}

TEST(LevelSolverTest, AStripPlugHoldingAPlugCannotBeLifted) {
  FixtureLevel f;
  const int wall = f.Socket(HoleType::Four, 0);
  const int other = f.Socket(HoleType::Four, 0);
  const int strip = f.StripPlug(HoleType::Four, 0, HoleType::Two, 1);
  const int plug = f.Plug(HoleType::Two, 0);
  // Writing the locations directly sets up a position in mid-play, with the strip in the wall and
  // a plug in the strip, without relying on `Apply` to get there.
  f.model.location[strip] = wall;
  f.model.location[plug] = f.model.plugs[strip].ownSockets[0];
  // The other wall socket is free, unblocked and of the right type and turn, so the plug held by
  // the strip is what makes this move fail.
  const LevelModel after = LevelSolver::Apply(f.model, {SolverMoveKind::Drop, strip, other});
  EXPECT_EQ(after.location[strip], wall);
}

TEST(LevelSolverTest, AHintNamesThePlugItsTurnsAndItsSocket) {
  FixtureLevel f;
  const int socket = f.Socket(HoleType::Three, 2);
  const int plug = f.Plug(HoleType::Three, 0);
  const game::SolverHint hint = LevelSolver::Hint(f.model);
  ASSERT_TRUE(hint.found);
  EXPECT_EQ(hint.plug, plug);
  // Three pins have to match exactly, so turn 0 needs two taps to reach quarter 2. The drop that
  // follows brings `movesToWin` to 3.
  EXPECT_EQ(hint.turns, 2);
  EXPECT_EQ(hint.socket, socket);
  EXPECT_EQ(hint.movesToWin, 3);
}

TEST(LevelSolverTest, AFreedSocketPullsInThePlugRestingOverIt) {
  FixtureLevel f;
  const int three = f.Socket(HoleType::Three, 0);
  const int two = f.Socket(HoleType::Two, 0);
  // The holder comes first: a plug lying over the socket of a later plug covers it from the
  // pointer, so the holder could not be pressed the other way round.
  const int holder = f.Plug(HoleType::Two, 0);
  const int resting = f.Plug(HoleType::Three, 0, three);
  // The holder occupies the socket that the other plug rests over, so the resting plug stays at -1
  // until the holder leaves.
  f.model.location[holder] = three;
  const LevelModel after = LevelSolver::Apply(f.model, {SolverMoveKind::Drop, holder, two});
  EXPECT_EQ(after.location[holder], two);
  // The resting plug was never moved itself. It matches the socket's type and turn, so the single
  // drop of the holder seats both plugs and wins.
  EXPECT_EQ(after.location[resting], three);
  EXPECT_TRUE(LevelSolver::IsWon(after));
}

}  // namespace

namespace {

// A model larger than a position can hold (a hand-made one: the level reader
// refuses such levels) is refused by the solver itself, with the reason, before
// its packed positions could overflow.
TEST(LevelSolverTest, AModelPastThePositionSizeIsRefusedNotSearched) {
  // Each case goes past one limit only. The 17 plugs get 17 sockets, so a shortage of sockets
  // cannot be the reason for the answer.
  const struct {
    const char* what;
    int plugs;
    int sockets;
    const char* fragment;
  } cases[] = {{"17 plugs", 17, 17, "17 plugs"}, {"63 sockets", 1, 63, "63 sockets"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureLevel level;
    level.model.name = "Huge";
    for (int s = 0; s < c.sockets; ++s) level.Socket(HoleType::Two, 0);
    for (int p = 0; p < c.plugs; ++p) level.Plug(HoleType::Two, 0);
    const game::SolverResult result = LevelSolver::Solve(level.model);
    EXPECT_FALSE(result.solvable);
    // An incomplete result keeps a refusal apart from a level that was searched and found
    // unwinnable.
    EXPECT_FALSE(result.complete);
    EXPECT_NE(result.refusal.find(c.fragment), std::string::npos) << result.refusal;
    EXPECT_FALSE(LevelSolver::Hint(level.model).found);
    EXPECT_EQ(LevelSolver::CountWinningFirstMoves(level.model, 40), 0);
    EXPECT_FALSE(LevelSolver::IsWon(level.model));
  }
  // The largest model that fits is searched.
  FixtureLevel fits;
  for (std::size_t s = 0; s < LevelModel::kMostPlugs; ++s) fits.Socket(HoleType::Two, 0);
  for (std::size_t p = 0; p < LevelModel::kMostPlugs; ++p) fits.Plug(HoleType::Two, 0);
  // Only the absence of a refusal is checked, not whether the search finishes or finds a win.
  EXPECT_TRUE(LevelSolver::Solve(fits.model, 1000).refusal.empty());
}

}  // namespace
