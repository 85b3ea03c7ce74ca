#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/rules/PlugRules.h"
#include "game/rules/PuzzleRules.h"

// The puzzle's rules on their own, without an engine: what a release leads to,
// when a plug may be lifted, and on a small board what a move switches, a plug
// resting over a socket pulled in once another leaves it included.

namespace {

using game::HoleType;
using game::PlugRules;
using game::PlugType;
using game::PuzzleMove;
using game::PuzzleMoveKind;
using game::PuzzleSwitch;

struct ReleaseCase {
  std::string name;
  bool fits, blocked, moved;
  PlugRules::Release outcome;
  friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

class ReleaseCases : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseCases, AReleaseLeadsTo) {
  const ReleaseCase& c = GetParam();
  EXPECT_EQ(PlugRules::OnRelease(c.fits, c.blocked, c.moved), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    PlugRulesTest, ReleaseCases,
    ::testing::Values(
        ReleaseCase{"FittingMovePlugsIn", true, false, true, PlugRules::Release::PlugIn},
        ReleaseCase{"FittingTapPlugsIn", true, false, false, PlugRules::Release::PlugIn},
        ReleaseCase{"BlockedMoveGoesHome", true, true, true, PlugRules::Release::GoHome},
        ReleaseCase{"BlockedTapTurns", true, true, false, PlugRules::Release::Turn},
        ReleaseCase{"MisfitMoveGoesHome", false, false, true, PlugRules::Release::GoHome},
        ReleaseCase{"MisfitTapTurns", false, false, false, PlugRules::Release::Turn}),
    [](const ::testing::TestParamInfo<ReleaseCase>& c) { return c.param.name; });

TEST(PlugRulesTest, AStripIsLiftedOnlyWhileItHoldsNoPlug) {
  EXPECT_TRUE(PlugRules::CanLift(PlugType::Normal, 0, 0));
  EXPECT_TRUE(PlugRules::CanLift(PlugType::PowerStrip, 3, 0));
  EXPECT_FALSE(PlugRules::CanLift(PlugType::PowerStrip, 3, 1));
  EXPECT_FALSE(PlugRules::CanLift(PlugType::PowerStrip, 0, 0));
  EXPECT_EQ(PlugRules::OnArrival(true), PlugRules::Arrival::GoHome);
  EXPECT_EQ(PlugRules::OnArrival(false), PlugRules::Arrival::SwitchOn);
}

// Two two-hole sockets; plug A sits in socket 0, plug B rests at home over socket 0 (so it is
// pulled in when A leaves), and a four-pin plug C that fits neither.
game::PuzzleLevel Board() {
  game::PuzzleLevel level;
  for (int s = 0; s < 2; ++s) {
    game::PuzzleSocket socket;
    socket.holeType = HoleType::Two;
    socket.position = {static_cast<float>(s), 0.0f, 0.0f};
    socket.hasAim = true;
    level.sockets.push_back(socket);
  }
  game::PuzzlePlug a;
  a.canSendHome = true;
  game::PuzzlePlug b;
  b.homeSocket = 0;
  b.canSendHome = true;
  game::PuzzlePlug c;
  c.holeType = HoleType::Four;
  c.canSendHome = true;
  level.plugs = {a, b, c};
  return level;
}

TEST(PuzzleRulesTest, AMoveSwitchesItsPlugAndThePlugPulledIntoTheSocketItFreed) {
  const game::PuzzleRules rules(Board());
  const game::PuzzlePosition start = rules.Start({0, -1, -1}, {0, 0, 0});
  ASSERT_EQ(start.occupant[0], 0);
  const auto after = rules.After(start, PuzzleMove{PuzzleMoveKind::Drop, 0, 1});
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->location[0], 1);
  EXPECT_EQ(after->location[1], 0);  // B was pulled into the socket A left
  EXPECT_EQ(rules.Switches(start, *after),
            (std::vector<PuzzleSwitch>{{0, 0, false}, {0, 1, true}, {1, 0, true}}));
  EXPECT_FALSE(rules.IsWon(*after));  // C fits nowhere
  // A plug that fits no socket only goes home or turns; a drop onto a taken socket is refused.
  EXPECT_FALSE(rules.After(*after, PuzzleMove{PuzzleMoveKind::Drop, 2, 0})->location[2] >= 0);
  // Undo is the position before: going back switches the same plugs the other way.
  EXPECT_EQ(rules.Switches(*after, start),
            (std::vector<PuzzleSwitch>{{0, 1, false}, {1, 0, false}, {0, 0, true}}));
}

}  // namespace
