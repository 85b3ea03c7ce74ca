#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "PlugTestScene.h"

// A plug that lies off over a socket it does not fit may keep that socket as
// the last one its pin touched. Once another plug holds the socket, lifting
// the idle plug must leave the holder's socket occupied: only the socket a pin
// sits in is freed when its plug is picked up.

namespace {

using engine::Node;
using game::HoleType;
using game::PlugState;
using plugtest::PlugTestScene;

class PressOverHeldSocketTest : public PlugTestScene {
 public:
  using PlugTestScene::Drag;
  using PlugTestScene::Tap;
};

struct GestureCase {
  std::string name;
  /// What the player does with the idle plug lying over the held socket.
  std::function<void(PressOverHeldSocketTest&, Node* idle)> gesture;
  friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

class PressOverHeldSocketCases : public PressOverHeldSocketTest,
                                 public ::testing::WithParamInterface<GestureCase> {};

TEST_P(PressOverHeldSocketCases, TheHolderKeepsItsSocket) {
  Node* socket = Socket("Socket", {0, 0, 0}, HoleType::Two);
  // Three pins never fit a two-hole socket: this plug rests over it, touching it, off.
  Node* idle = Plug("Idle", {0.6f, 0.5f, 0}, HoleType::Three);
  Node* holder = Plug("Holder", {-4, 0.5f, -4}, HoleType::Two);
  Plug("Other", {4, 0.5f, -4}, HoleType::Two);  // still off: the level goes on
  // The idle plug's probes stand clear of its pin, so the socket is the only thing the pin
  // touches and the last thing it remembers touching once the socket is taken.
  for (const char* probe : {"Collision", "Height"}) idle->FindChild(probe)->SetActive(false);
  Play();
  ASSERT_EQ(PlugOf(idle).plugState, PlugState::Off);
  ASSERT_EQ(PlugOf(idle).plugPin->plugSocketTouched.Get(), &SocketOf(socket));

  Drag(holder, {0, 0, 0});
  Seconds(0.5f);
  ASSERT_EQ(PlugOf(holder).plugState, PlugState::On);
  ASSERT_EQ(SocketOf(socket).plugState, PlugState::On);
  // Nothing else stays on the idle pin once the socket closes: it still names the socket.
  ASSERT_EQ(PlugOf(idle).plugPin->plugSocketTouched.Get(), &SocketOf(socket));

  GetParam().gesture(*this, idle);
  Seconds(0.5f);

  const game::PlugSocket& held = SocketOf(socket);
  EXPECT_EQ(held.plugState, PlugState::On);
  EXPECT_EQ(held.pin.Get(), PlugOf(holder).plugPin.Get());
  EXPECT_EQ(socket->Layer(), game::NameCode::LayerPlugCollision);
  EXPECT_FALSE(held.boxCollider->Enabled());
  EXPECT_EQ(PlugOf(holder).plugState, PlugState::On);
  EXPECT_EQ(Manager().switchOnPlugs.size(), 1u);
}

void TapIt(PressOverHeldSocketTest& test, Node* idle) {
  test.Tap(idle);
}
void DragItAway(PressOverHeldSocketTest& test, Node* idle) {
  test.Drag(idle, {2, 0, -6});
}
std::string GestureName(const ::testing::TestParamInfo<GestureCase>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(ByGesture, PressOverHeldSocketCases,
                         ::testing::Values(GestureCase{"Tap", TapIt},
                                           GestureCase{"DragAway", DragItAway}),
                         GestureName);

}  // namespace
