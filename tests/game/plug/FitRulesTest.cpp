#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PlugTestScene.h"

// Whether a plug fits a socket, by pin and hole layout and by the angle
// between the pin and the hole, played out on the table: a plug set down on a
// socket either plugs in (powered, socket occupied) or shows the error tint.

namespace {

using game::HoleType;
using game::PlugState;
using plugtest::PlugTestScene;

struct FitCase {
  std::string name;
  HoleType plug;
  HoleType socket;
  float turn;  // degrees between the pin and the hole
  bool fits;
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FitRulesTest : public PlugTestScene, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitRulesTest, APlugSetDownOnASocketPlugsInExactlyWhenItFits) {
  const FitCase& c = GetParam();
  // The hole is turned by 30 degrees, so "same direction" is not just the axes' default.
  engine::Node* socket = Socket("Socket", {0, 0, 0}, c.socket, 30.0f);
  engine::Node* plug = Plug("Plug", {0, 0.5f, 0}, c.plug, 30.0f + c.turn);
  Plug("Other", {3, 0.5f, 3}, c.plug);  // still off: the level goes on
  Play();

  EXPECT_EQ(game::PlugPin::Fits(c.plug, plug->Find("Pin")->Forward(), c.socket,
                                socket->Find("Hole")->Forward()),
            c.fits);
  const game::PlugCtrl& ctrl = PlugOf(plug);
  const game::PlugSocket& hole = SocketOf(socket);
  const auto& look = plug->Find("Facade")->GetComponent<engine::MeshRenderer>()->GetMaterial();
  if (c.fits) {
    EXPECT_EQ(ctrl.plugState, PlugState::On);
    EXPECT_EQ(hole.plugState, PlugState::On);
    EXPECT_EQ(hole.pin.Get(), plug->Find("Pin")->GetComponent<game::PlugPin>());
    EXPECT_EQ(socket->Layer(), game::NameCode::LayerPlugCollision);
    EXPECT_FALSE(hole.boxCollider->Enabled());
    EXPECT_EQ(ctrl.equipment->plugState, PlugState::On);
    EXPECT_EQ(look.name, "PlugOn (Instance)");
    EXPECT_EQ(MarkShown(plug), "");
    EXPECT_EQ(Manager().switchOnPlugs.size(), 1u);
  } else {
    EXPECT_EQ(ctrl.plugState, PlugState::Off);
    EXPECT_EQ(ctrl.matchState, game::PlugMatchState::No);
    EXPECT_EQ(hole.plugState, PlugState::Off);
    EXPECT_EQ(look.GetColor(), skin->errorColor);
    // The misfit shows in shape too, not only in the tint.
    EXPECT_EQ(MarkShown(plug), "MisfitMark");
    EXPECT_EQ(ctrl.equipment->plugState, PlugState::Off);
    EXPECT_EQ(game::GameManager::gameState, game::GameState::Playing);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByLayoutAndTurn, FitRulesTest,
    ::testing::Values(
        FitCase{"TwoInTwo", HoleType::Two, HoleType::Two, 0, true},
        FitCase{"TwoInTwoTurnedHalfRound", HoleType::Two, HoleType::Two, 180, true},
        FitCase{"TwoInTwoTurnedQuarter", HoleType::Two, HoleType::Two, 90, false},
        FitCase{"TwoInThree", HoleType::Two, HoleType::Three, 0, true},
        FitCase{"TwoInThreeTurnedHalfRound", HoleType::Two, HoleType::Three, 180, true},
        FitCase{"TwoInThreeTurnedThreeQuarters", HoleType::Two, HoleType::Three, 270, false},
        FitCase{"TwoInFour", HoleType::Two, HoleType::Four, 0, false},
        FitCase{"ThreeInThree", HoleType::Three, HoleType::Three, 0, true},
        FitCase{"ThreeInThreeTurnedHalfRound", HoleType::Three, HoleType::Three, 180, false},
        FitCase{"ThreeInThreeTurnedQuarter", HoleType::Three, HoleType::Three, 90, false},
        FitCase{"ThreeInTwo", HoleType::Three, HoleType::Two, 0, false},
        FitCase{"ThreeInFour", HoleType::Three, HoleType::Four, 0, false},
        FitCase{"FourInFour", HoleType::Four, HoleType::Four, 0, true},
        FitCase{"FourInFourTurnedQuarter", HoleType::Four, HoleType::Four, 90, true},
        FitCase{"FourInFourTurnedAnyWay", HoleType::Four, HoleType::Four, 217, true},
        FitCase{"FourInThree", HoleType::Four, HoleType::Three, 0, false},
        FitCase{"FourInTwo", HoleType::Four, HoleType::Two, 0, false}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
