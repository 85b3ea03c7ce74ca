/*
 * Drives small plug levels by drags, presses and direct calls, then reads back plug state, socket
 * state, layer and collider. The power strip fixture has already started its level when a test
 * body begins, with the strip lying off, so a test that needs power first drags it to the wall
 * socket and lets two frames pass. The later part works on a plain socket: a table gives a
 * starting condition, one operation and the expected outcome, and a single test body runs each
 * row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PlugTestScene.h"

// Plugs that are power strips: their own sockets open once the strip is
// powered, a strip that holds a plug stays put, and no socket operation frees
// a socket a plug still sits in.

namespace {

using engine::Node;
using engine::Vec3;
using game::HoleType;
using game::NameCode;
using game::PlugState;
using plugtest::PlugTestScene;

class PowerStripTest : public PlugTestScene {
 protected:
  // The strip's own sockets are made with two holes while selfPlugSocketHoleType says three. A
  // Three found on them after Play therefore came from the strip, not from their creation. The
  // fields are set before Play so that the start of the level sees them.
  void SetUp() override {
    Socket("Wall", {2, 0, 0}, HoleType::Two);
    strip = Plug("Strip", {-2, 0.5f, -2}, HoleType::Two);
    PlugOf(strip).plugType = game::PlugType::PowerStrip;
    PlugOf(strip).selfPlugSocketHoleType = HoleType::Three;
    own1 = Socket(strip, "Own1", {-2.6f, 0.5f, -0.8f}, HoleType::Two);
    own2 = Socket(strip, "Own2", {-1.4f, 0.5f, -0.8f}, HoleType::Two);
    lamp = Plug("Lamp", {-3, 0.5f, 3}, HoleType::Three);
    Plug("Spare", {4, 0.5f, 5}, HoleType::Four);  // keeps the level going
    Play();
  }
  // Open means the socket layer plus an enabled collider, closed means the default layer plus a
  // disabled one. An occupied socket fits neither answer: it has the collision layer and no
  // collider, so do not use this check on it.
  void ExpectOpen(Node* socket, bool open) {
    EXPECT_EQ(socket->Layer(), open ? NameCode::LayerPlugSocket : NameCode::LayerDefault);
    EXPECT_EQ(SocketOf(socket).boxCollider->Enabled(), open);
  }

  Node* strip = nullptr;
  Node* own1 = nullptr;
  Node* own2 = nullptr;
  Node* lamp = nullptr;
};

TEST_F(PowerStripTest, OwnSocketsTakeTheStripsLayoutAndOpenOnlyOnceItIsPowered) {
  EXPECT_EQ(SocketOf(own1).holeType, HoleType::Three);
  ExpectOpen(own1, false);
  ExpectOpen(own2, false);
  Drag(strip, {2, 0, 0});
  Frames(2);
  ASSERT_EQ(PlugOf(strip).plugState, PlugState::On);
  ExpectOpen(own1, true);
  ExpectOpen(own2, true);

  // The position is read after the strip has moved, so the lamp goes to where the socket is now,
  // not to the coordinates used in SetUp.
  Drag(lamp, own1->Position());
  Frames(2);
  EXPECT_EQ(PlugOf(lamp).plugState, PlugState::On);
  EXPECT_EQ(SocketOf(own1).plugState, PlugState::On);
}

TEST_F(PowerStripTest, AStripHoldingAPlugCannotBeLifted) {
  Drag(strip, {2, 0, 0});
  Frames(2);
  Drag(lamp, own1->Position());
  Frames(2);
  ASSERT_EQ(PlugOf(lamp).plugState, PlugState::On);
  // Taken after the two successful drags; an equal count later shows that the refused drag was not
  // counted as a step.
  const std::size_t moves = Of("LevelStep").size();
  const Vec3 at = strip->Position();

  // Rules out a finished level as the reason for the refusal below. The Spare plug, never plugged
  // in, keeps the state at Playing.
  ASSERT_EQ(game::GameManager::gameState, game::GameState::Playing);
  EXPECT_FALSE(PlugOf(strip).CheckMovable());  // one socket of two is still free
  Drag(strip, {-2, 0, -2});
  Seconds(0.5f);
  EXPECT_EQ(Of("LevelStep").size(), moves);
  EXPECT_LT(glm::length(strip->Position() - at), 1e-5f);
  EXPECT_EQ(PlugOf(strip).plugState, PlugState::On);
  EXPECT_EQ(PlugOf(lamp).plugState, PlugState::On);
  EXPECT_EQ(SocketOf(own1).plugState, PlugState::On);
  ExpectOpen(own2, true);
}

TEST_F(PowerStripTest, AnEmptyStripLiftsAndClosesItsSockets) {
  Drag(strip, {2, 0, 0});
  Frames(2);
  ASSERT_TRUE(PlugOf(strip).CheckMovable());
  // Press without Release keeps the strip in hand, so the checks show that its sockets close at
  // the pick-up and do not wait for the drop.
  Press(strip);
  ExpectOpen(own1, false);
  ExpectOpen(own2, false);
  EXPECT_EQ(PlugOf(strip).plugState, PlugState::Off);
  Release();
}

TEST_F(PowerStripTest, AStripNeverPlugsIntoItsOwnSocket) {
  // Powered, its own sockets are open; laid over one of them it stays off.
  Drag(strip, {2, 0, 0});
  Frames(2);
  // At start own1 took the three-hole layout, which a two-pin strip could not enter anyway. Giving
  // it two holes removes that reason, so a refusal must come from the socket being the strip's
  // own.
  SocketOf(own1).holeType = HoleType::Two;  // a layout it would fit
  game::PlugPin* pin = strip->Find("Pin")->GetComponent<game::PlugPin>();
  // Being on already, or matched already, could also explain a refusal, so both are reset before
  // the pin is offered the socket.
  PlugOf(strip).plugState = PlugState::Off;
  PlugOf(strip).matchState = game::PlugMatchState::No;
  const Vec3 at = strip->Position();
  // Calls the trigger handler directly with own1's collider, since dragging cannot lay the strip
  // over a socket that travels with it.
  pin->OnTriggerStay(*own1->GetComponent<engine::BoxCollider>());
  EXPECT_EQ(SocketOf(own1).plugState, PlugState::Off);
  EXPECT_EQ(PlugOf(strip).matchState, game::PlugMatchState::No);
  EXPECT_EQ(strip->Position(), at);
}

// --- what each socket operation leaves -----------------------------------------

enum class Op { Open, Close, SwitchOn, SwitchOff };

struct SocketCase {
  std::string name;
  bool occupied;  // before the operation
  Op op;
  PlugState state;
  int layer;
  bool collider;
  friend void PrintTo(const SocketCase& c, std::ostream* os) { *os << c.name; }
};

class SocketOperationTest : public PlugTestScene,
                            public ::testing::WithParamInterface<SocketCase> {};

TEST_P(SocketOperationTest, LeavesTheSocketAsItsRoleSays) {
  const SocketCase& c = GetParam();
  Node* socketNode = Socket("Socket", {0, 0, 0}, HoleType::Two);
  Node* plug = Plug("Plug", {3, 0.5f, 3}, HoleType::Two);
  Plug("Other", {-3, 0.5f, 3}, HoleType::Two);
  Play(1);
  game::PlugSocket& socket = SocketOf(socketNode);
  game::PlugPin* pin = plug->Find("Pin")->GetComponent<game::PlugPin>();
  // Occupancy is set up through SwitchOn itself, with the same pin that the final check compares
  // against.
  if (c.occupied) socket.SwitchOn(pin);
  switch (c.op) {
    case Op::Open:
      socket.Open();
      break;
    case Op::Close:
      socket.Close();
      break;
    case Op::SwitchOn:
      socket.SwitchOn(pin);
      break;
    case Op::SwitchOff:
      socket.SwitchOff();
      break;
  }
  EXPECT_EQ(socket.plugState, c.state);
  EXPECT_EQ(socketNode->Layer(), c.layer);
  EXPECT_EQ(socket.boxCollider->Enabled(), c.collider);
  // Compares two truths, so it works both ways: an On socket must hold this very pin, and an Off
  // socket must not hold it any longer.
  EXPECT_EQ(socket.pin.Get() == pin, c.state == PlugState::On);
}

// Open on an occupied socket must change nothing: its row expects the same On state, collision
// layer and disabled collider as SwitchOnFree. SwitchOff leads back to open, not closed, so the
// freed socket can take a plug again.
INSTANTIATE_TEST_SUITE_P(
    FreeAndOccupied, SocketOperationTest,
    ::testing::Values(
        SocketCase{"OpenFree", false, Op::Open, PlugState::Off, NameCode::LayerPlugSocket, true},
        SocketCase{"OpenOccupiedStaysOccupied", true, Op::Open, PlugState::On,
                   NameCode::LayerPlugCollision, false},
        SocketCase{"CloseFree", false, Op::Close, PlugState::Off, NameCode::LayerDefault, false},
        SocketCase{"SwitchOnFree", false, Op::SwitchOn, PlugState::On, NameCode::LayerPlugCollision,
                   false},
        SocketCase{"SwitchOffOccupied", true, Op::SwitchOff, PlugState::Off,
                   NameCode::LayerPlugSocket, true}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
