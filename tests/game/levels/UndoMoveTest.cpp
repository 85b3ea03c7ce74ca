#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/levels/LevelMessage.h"
#include "game/plug/PlugTestScene.h"

// Undoing the player's moves on a small level played by pointer: each undo puts
// the last move back (the plug where it rested, with its turn, its socket and
// power as they were, a strip's own sockets following; a plug the move let into
// a socket out of it again) and gives the move back; after the win nothing is undone.

namespace {

using engine::Node;
using engine::Vec3;
using game::GameState;
using game::HoleType;
using game::LevelMessage;
using game::PlugState;
using plugtest::PlugTestScene;

/// What the player can see of the level, to compare before a move and after its undo.
struct Snapshot {
  struct Plug {
    std::string name;
    Vec3 position;
    float yaw;
    PlugState state;
    /// The body's look: whether it wears the lit plug-in material, and its colour.
    bool lit;
    engine::Color color;
  };
  struct Socket {
    std::string name;
    PlugState state;
    int layer;
    bool colliderEnabled;
  };
  std::vector<Plug> plugs;
  std::vector<Socket> sockets;
  int step = 0;
  std::size_t plugsOff = 0;
};

class UndoMoveTest : public PlugTestScene {
 protected:
  UndoMoveTest() {
    level->CreateChild(game::NameCode::ObjSetCarmerRange);
    level->CreateChild(game::NameCode::ObjPropParent);
    message = level->AddComponent<LevelMessage>();
    message->levelData.levelLimit = game::LevelLimit::Step;
    message->levelData.step = 9;
  }

  Snapshot Take() {
    Snapshot s;
    for (game::PlugCtrl* plug : levelRoot->GetComponentsInChildren<game::PlugCtrl>()) {
      const Node& node = plug->GetNode();
      const engine::Material& look = plug->meshRenderer->GetMaterial();
      s.plugs.push_back({node.Name(), node.Position(),
                         engine::NormalizeAngle360(node.EulerAngles().y), plug->plugState,
                         look.name.rfind(skin->switchColor->name, 0) == 0, look.GetColor()});
    }
    for (game::PlugSocket* socket : levelRoot->GetComponentsInChildren<game::PlugSocket>(true))
      s.sockets.push_back({socket->GetNode().Name(), socket->plugState, socket->GetNode().Layer(),
                           socket->boxCollider->Enabled()});
    s.step = message->levelData.step;
    s.plugsOff = Manager().allPlugs.size();
    return s;
  }

  static void ExpectSame(const Snapshot& before, const Snapshot& after) {
    EXPECT_EQ(after.step, before.step);
    EXPECT_EQ(after.plugsOff, before.plugsOff);
    ASSERT_EQ(after.plugs.size(), before.plugs.size());
    for (std::size_t i = 0; i < before.plugs.size(); ++i) {
      SCOPED_TRACE(before.plugs[i].name);
      EXPECT_LT(glm::length(after.plugs[i].position - before.plugs[i].position), 1e-3f);
      const float turn = std::abs(after.plugs[i].yaw - before.plugs[i].yaw);
      EXPECT_TRUE(turn < 0.01f || turn > 359.99f) << after.plugs[i].yaw;
      EXPECT_EQ(after.plugs[i].state, before.plugs[i].state);
      // An unplugged plug is shaded like one at rest, not left glowing flat.
      EXPECT_EQ(after.plugs[i].lit, before.plugs[i].lit);
      EXPECT_EQ(after.plugs[i].color, before.plugs[i].color);
    }
    ASSERT_EQ(after.sockets.size(), before.sockets.size());
    for (std::size_t i = 0; i < before.sockets.size(); ++i) {
      SCOPED_TRACE(before.sockets[i].name);
      EXPECT_EQ(after.sockets[i].state, before.sockets[i].state);
      EXPECT_EQ(after.sockets[i].layer, before.sockets[i].layer);
      EXPECT_EQ(after.sockets[i].colliderEnabled, before.sockets[i].colliderEnabled);
    }
  }

  LevelMessage* message = nullptr;

 public:
  // The case table builds and plays its level through these.
  using PlugTestScene::Drag;
  using PlugTestScene::Plug;
  using PlugTestScene::PlugOf;
  using PlugTestScene::Seconds;
  using PlugTestScene::Socket;
  using PlugTestScene::Tap;
  Node* At(const std::string& path) const { return levelRoot->Find(path); }
};

struct UndoCase {
  const char* name;
  /// Builds the level (before it is played).
  std::function<void(UndoMoveTest&)> build;
  /// Moves played before the one that is undone.
  std::function<void(UndoMoveTest&)> before;
  /// The move that is undone; it must change what the player sees.
  std::function<void(UndoMoveTest&)> move;
};

class UndoMoveCases : public UndoMoveTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoMoveCases, TheUndoPutsThePlugBackAndGivesTheMoveBack) {
  const UndoCase& c = GetParam();
  c.build(*this);
  Play();
  if (c.before) c.before(*this);
  Seconds(1.0f);
  const Snapshot before = Take();

  c.move(*this);
  Seconds(1.0f);
  ASSERT_EQ(message->levelData.step, before.step - 1);
  ASSERT_TRUE(message->lastMove);
  ASSERT_EQ(game::GameManager::gameState, GameState::Playing);

  message->CancelMove();
  Seconds(1.0f);  // the pins have their physics steps: nothing slides back in
  ExpectSame(before, Take());
  EXPECT_EQ(game::GameManager::gameState, GameState::Playing);
}

// A Two plug at home, two Two sockets across the table, a Three plug resting on a
// socket it fits after one turn, and a plug that keeps the level from being won.
void Table(UndoMoveTest& t) {
  t.Socket("Socket", {2, 0, 2}, HoleType::Two);
  t.Socket("Socket2", {0, 0, 4}, HoleType::Two);
  t.Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  t.Socket("TurnSocket", {-3, 0, 3}, HoleType::Three, 90.0f);
  t.Plug("Turner", {-3, 0.5f, 3}, HoleType::Three);
  t.Plug("Spare", {4, 0.5f, -4}, HoleType::Four);
}

void Strip(UndoMoveTest& t) {
  Table(t);
  Node* strip = t.Plug("Strip", {0, 0.5f, -4}, HoleType::Two);
  t.PlugOf(strip).plugType = game::PlugType::PowerStrip;
  t.PlugOf(strip).selfPlugSocketHoleType = HoleType::Two;
  t.Socket(strip, "Own", {0.6f, 0.5f, -2.8f}, HoleType::Two);
  t.Socket("Wall", {4, 0, 4}, HoleType::Two);
}

// A plug in a socket and a second one lying off over it, which fits too: the first one
// leaving pulls the second in. It comes first in the level, so a press on the two reaches it.
void Stacked(UndoMoveTest& t) {
  t.Socket("Shared", {2, 0, 2}, HoleType::Two);
  t.Socket("Socket2", {0, 0, 4}, HoleType::Two);
  t.Plug("Holder", {2, 0.5f, 2}, HoleType::Two);
  t.Plug("Rester", {2, 0.5f, 2}, HoleType::Two);
  t.Plug("Spare", {4, 0.5f, -4}, HoleType::Four);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, UndoMoveCases,
    ::testing::Values(
        UndoCase{"a move that frees a socket another plug is pulled into", Stacked, nullptr,
                 [](UndoMoveTest& scene) {
                   ASSERT_EQ(scene.PlugOf(scene.At("PlugManager/Rester")).plugState,
                             PlugState::Off);
                   scene.Drag(scene.At("PlugManager/Holder"), {0, 0, 4});
                   scene.Seconds(1.0f);
                   ASSERT_EQ(scene.PlugOf(scene.At("PlugManager/Rester")).plugState, PlugState::On);
                 }},
        UndoCase{"a drop from home into a socket", Table, nullptr,
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Plug"), {2, 0, 2});
                 }},
        UndoCase{"a turn that does not fit", Table, nullptr,
                 [](UndoMoveTest& scene) { scene.Tap(scene.At("PlugManager/Plug")); }},
        UndoCase{"a turn into the socket below", Table, nullptr,
                 [](UndoMoveTest& scene) { scene.Tap(scene.At("PlugManager/Turner")); }},
        UndoCase{"a trip home from a socket", Table,
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Plug"), {2, 0, 2});
                 },
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Plug"), {0, 0, 0});
                 }},
        UndoCase{"a trip home from home", Table, nullptr,
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Plug"), {0, 0, 0});
                 }},
        UndoCase{"a drop from one socket into another", Table,
                 [](UndoMoveTest& scene) {
                   scene.Tap(scene.At("PlugManager/Turner"));
                   scene.Seconds(1.0f);
                   scene.Drag(scene.At("PlugManager/Plug"), {2, 0, 2});
                 },
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Plug"), {0, 0, 4});
                 }},
        UndoCase{"a power strip plugged in, its own sockets opened", Strip, nullptr,
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Strip"), {4, 0, 4});
                 }},
        UndoCase{"a power strip unplugged, its own sockets closed", Strip,
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Strip"), {4, 0, 4});
                 },
                 [](UndoMoveTest& scene) {
                   scene.Drag(scene.At("PlugManager/Strip"), {0, 0, 0});
                 }}),
    [](const ::testing::TestParamInfo<UndoCase>& caseInfo) {
      std::string name;
      for (const char* p = caseInfo.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(UndoMoveTest, UndoesMovesNewestFirstAndForgetsEachOneUndone) {
  Socket("Socket", {2, 0, 2}, HoleType::Two);
  Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  Node* other = Plug("Other", {-4, 0.5f, 4}, HoleType::Two);
  Play();
  EXPECT_FALSE(message->lastMove);
  const Snapshot start = Take();
  Drag(plug, {2, 0, 2});
  Seconds(1.0f);
  Tap(other);
  Seconds(1.0f);
  ASSERT_EQ(message->Moves().size(), 2u);
  EXPECT_EQ(message->lastMove.Get(), &PlugOf(other));

  message->CancelMove();
  EXPECT_EQ(message->lastMove.Get(), &PlugOf(plug));
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::On);  // the older move stays
  message->CancelMove();
  EXPECT_FALSE(message->lastMove);
  Seconds(1.0f);
  ExpectSame(start, Take());

  message->CancelMove();  // nothing left: no move is given beyond the start
  EXPECT_EQ(message->levelData.step, start.step);
}

TEST_F(UndoMoveTest, TheWinningMoveCannotBeUndoneAfterTheWin) {
  Socket("Socket", {2, 0, 2}, HoleType::Two);
  Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  Play();
  Drag(plug, {2, 0, 2});
  Seconds(0.5f);
  ASSERT_EQ(game::GameManager::gameState, GameState::Completed);
  const int step = message->levelData.step;

  message->CancelMove();
  Seconds(2.0f);
  EXPECT_EQ(PlugOf(plug).plugState, PlugState::On);
  EXPECT_TRUE(Manager().allPlugs.empty());
  EXPECT_EQ(message->levelData.step, step);
  EXPECT_NE(game::GameManager::gameState, GameState::Playing);
  ASSERT_EQ(Of("RainBow").size(), 1u);  // the win plays once, untouched
}

TEST_F(UndoMoveTest, APressThatIsNotReleasedInPlayRecordsNoMove) {
  Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  Plug("Other", {-4, 0.5f, 4}, HoleType::Two);
  Play();
  Press(plug);
  Seconds(0.5f);
  game::GameManager::gameState = GameState::Fail;  // decided while the plug is held
  Release();
  game::GameManager::gameState = GameState::Playing;
  EXPECT_TRUE(message->Moves().empty());
  EXPECT_FALSE(message->lastMove);
}

TEST_F(UndoMoveTest, AGestureRefusedAtItsPressCountsNoOlderGesturesRecord) {
  Node* plug = Plug("Plug", {-2, 0.5f, -2}, HoleType::Two);
  Plug("Other", {-4, 0.5f, 4}, HoleType::Two);
  Play();
  Press(plug);  // taken in play, then the level is decided while it is held
  Seconds(0.5f);
  game::GameManager::gameState = GameState::Fail;
  Release();
  Seconds(1.0f);
  Press(plug);  // refused: nothing is picked up
  game::GameManager::gameState = GameState::Playing;
  Release();
  EXPECT_TRUE(message->Moves().empty());
  EXPECT_FALSE(message->lastMove);
}

}  // namespace
