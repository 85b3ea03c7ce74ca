#include "tools/levelgen/LevelTemplateBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "TemplateTree.h"
#include "tools/levelgen/LevelSourceReader.h"

namespace levelgen {
namespace {

using levelstest::TemplateTree;
using levelstest::WorldPoint;

// Reads and builds one level whose root node is called L, which is why the paths below start with
// "L/".
TemplateTree Expand(const std::string& source) {
  return TemplateTree(LevelTemplateBuilder::Build(LevelSourceReader::Read(source, "L", "L.level")));
}

// A missing node ends only this helper, before the empty optional is read; the calling test goes
// on to its next check. The path goes into each message because one test calls this for several
// nodes.
void ExpectAt(const TemplateTree& tree, const std::string& path, WorldPoint want) {
  const auto at = tree.World(path);
  ASSERT_TRUE(at.has_value()) << path;
  EXPECT_NEAR(at->x, want.x, 1e-9) << path;
  EXPECT_NEAR(at->y, want.y, 1e-9) << path;
  EXPECT_NEAR(at->z, want.z, 1e-9) << path;
}

// Dragging the pointer to a socket's aim carries the held plug, which rides 3 units
// farther along z than the pointer, onto that socket; on a turned strip too.
TEST(LevelTemplateBuilderTest, EveryAimLiesTheHoldOffsetNearerThanItsSocket) {
  for (int turn : {0, 90, 180, 270}) {
    SCOPED_TRACE("strip turned " + std::to_string(turn));
    const TemplateTree tree =
        Expand(R"({"strips": [{"name": "S", "at": [2, 1], "turn": )" + std::to_string(turn) +
               R"(, "sockets": ["Two", "Three", "Four"]}],
            "plugs": [{"name": "P", "at": [0, -3], "device": {"at": [0, 4]}}]})");
    for (int k = 1; k <= 3; ++k) {
      const auto socket = tree.World("L/PlugSocketManager/S/Socket" + std::to_string(k));
      ASSERT_TRUE(socket.has_value());
      EXPECT_NEAR(socket->y, 0.36, 1e-9);
      // Strip aims hang below L/Aims, outside the strip, and the offset runs along world z
      // whatever the turn. With the strip at (2, 1), Socket2 stands at (2, 0.36, 1), so its aim
      // belongs at (2, 1.16, -2).
      ExpectAt(tree, "L/Aims/S-" + std::to_string(k), {socket->x, 0.36 + 0.8, socket->z - 3});
    }
    // The middle socket stands on the strip's centre whatever its turn.
    ExpectAt(tree, "L/PlugSocketManager/S/Socket2", {2, 0.36, 1});
  }
}

// The aim of a power-strip plug's own socket moves and turns with the plug, so it stays
// 3 units nearer than the socket wherever the plug is put and however it was turned.
TEST(LevelTemplateBuilderTest, AnOwnSocketsAimTurnsWithItsPlug) {
  for (int turn : {0, 90, 180, 270}) {
    SCOPED_TRACE("plug turned " + std::to_string(turn));
    const TemplateTree tree = Expand(
        R"({"strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
            "plugs": [{"name": "Cube", "at": [-3, -3], "turn": )" +
        std::to_string(turn) +
        R"(, "sockets": {"holes": "Three", "count": 3}, "device": {"at": [0, 4]}}]})");
    for (int k = 1; k <= 3; ++k) {
      const auto socket = tree.World("L/PlugManager/Cube/Socket" + std::to_string(k));
      ASSERT_TRUE(socket.has_value());
      EXPECT_NEAR(socket->y, 0.36, 1e-9) << "own sockets sit on top of the strip body";
      // These aims are children of the plug, so their local offset has to undo the plug's turn. At
      // turn 90 a local x and z offset of (3, 0) comes out as (0, -3) in the world, as (0, -3)
      // itself does at turn 0.
      ExpectAt(tree, "L/PlugManager/Cube/Aim-" + std::to_string(k),
               {socket->x, socket->y + 0.8, socket->z - 3});
    }
    const auto& ctrl = *TemplateTree::Component(*tree.Find("L/PlugManager/Cube"), "PlugCtrl");
    EXPECT_EQ(ctrl["plugType"], "PowerStrip");
    EXPECT_EQ(ctrl["selfPlugSocketHoleType"], "Three");
  }
}

TEST(LevelTemplateBuilderTest, APlugRestsOnTheTableOrHalfAUnitAboveItsSocket) {
  const TemplateTree tree = Expand(
      R"({"strips": [{"name": "S", "at": [1, 2], "turn": 90, "sockets": ["Two", "Three"]}],
          "plugs": [{"name": "In", "pins": "Three", "in": "S/2", "turn": 270,
                     "device": {"at": [0, 4]}},
                    {"name": "Out", "at": [-2, -3], "device": {"kind": "Fan", "at": [2, 4]}}]})");
  const auto socket = tree.World("L/PlugSocketManager/S/Socket2");
  ASSERT_TRUE(socket.has_value());
  // The strip is turned 90 and the plug 270: the plug takes its place from the socket but keeps
  // its own turn, not the sum of both.
  ExpectAt(tree, "L/PlugManager/In", {socket->x, socket->y + 0.5, socket->z});
  EXPECT_EQ((*tree.Find("L/PlugManager/In"))["rotation"][1], 270);
  ExpectAt(tree, "L/PlugManager/Out", {-2, 0.3, -3});
  // The pin's trigger sits on the plug's origin: the snap compares that node with its target.
  ExpectAt(tree, "L/PlugManager/In/Pin", {socket->x, socket->y + 0.5, socket->z});
}

TEST(LevelTemplateBuilderTest, EachPartIsOnTheLayerItsProbesLookFor) {
  const TemplateTree tree = Expand(
      R"({"strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
          "plugs": [{"name": "P", "at": [0, -3], "device": {"at": [0, 4]}}],
          "blockers": [{"at": [2, 0], "height": 0.7}],
          "raised": [{"at": [0, -1], "size": [4, 1], "height": 0.4}]})");
  // Only the plug's own box is solid; the pin, the probes, the socket and the props are triggers.
  const struct {
    const char* path;
    int layer;
    const char* component;
    bool trigger;
  } cases[] = {
      {"L/PlugManager/P", 6, "PlugCtrl", false},
      {"L/PlugManager/P/Pin", 6, "PlugPin", true},
      {"L/PlugManager/P/CollisionProbe", 6, "PlugCollision", true},
      {"L/PlugManager/P/HeightProbe", 6, "DetectionHeight", true},
      {"L/PlugSocketManager/S/Socket1", 7, "PlugSocket", true},
      {"L/PropParent/Blocker1", 8, "BoxCollider", true},
      {"L/PropParent/Raised1", 9, "BoxCollider", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto* node = tree.Find(c.path);
    ASSERT_NE(node, nullptr);
    // A node without a layer reads as 0, which no row expects, so a forgotten layer fails here. In
    // the same way a box without "isTrigger" counts as solid below.
    EXPECT_EQ(node->value("layer", 0), c.layer);
    EXPECT_NE(TemplateTree::Component(*node, c.component), nullptr);
    const auto* box = TemplateTree::Component(*node, "BoxCollider");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value("isTrigger", false), c.trigger);
  }
  // A raised spot's node stands at its top: the height probe lifts the plug above that.
  ExpectAt(tree, "L/PropParent/Raised1", {0, 0.4, -1});
}

// What a player reads from above: each plug's body shows its own pin layout and
// arrow, a power-strip plug carries them on children, the fit marks wait hidden
// for the controller, and a blocker wears its cross.
TEST(LevelTemplateBuilderTest, PlugsCarryTheirLayoutArrowAndHiddenFitMarks) {
  const TemplateTree tree = Expand(
      R"({"strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
          "plugs": [{"name": "A", "pins": "Two", "at": [-3, -3], "device": {"at": [-3, 4]}},
                    {"name": "B", "pins": "Three", "at": [0, -3], "device": {"at": [0, 4]}},
                    {"name": "C", "pins": "Four", "at": [3, -3], "device": {"at": [3, 4]},
                     "sockets": {"holes": "Two", "count": 2}}],
          "blockers": [{"at": [2, 0], "size": [0.9, 2], "height": 0.7}]})");
  const auto meshOf = [&](const std::string& path) -> std::string {
    const auto* node = tree.Find(path);
    if (!node) return "no node " + path;
    const auto* renderer = TemplateTree::Component(*node, "MeshRenderer");
    return renderer ? renderer->value("mesh", "") : "no renderer";
  };
  const auto shown = [&](const std::string& path) {
    const auto* node = tree.Find(path);
    return node && node->value("active", true);
  };
  const struct {
    std::string path;
    std::string mesh;
    bool shown;
  } cases[] = {
      {"L/PlugManager/A/Facade", "PlugTwo", true},
      {"L/PlugManager/B/Facade", "PlugThree", true},
      {"L/PlugManager/C/Facade", "PowerStrip2", true},
      {"L/PlugManager/C/Facade/Face", "PlugFaceFour", true},
      {"L/PlugManager/C/Facade/Arrow", "PlugArrow", true},
      {"L/PlugManager/A/Facade/FitMark", "FitOutline", false},
      {"L/PlugManager/A/Facade/MisfitMark", "MisfitBadge", false},
      {"L/PlugManager/C/Facade/FitMark", "FitOutline", false},
      {"L/PlugManager/C/Facade/MisfitMark", "MisfitBadge", false},
      {"L/PropParent/Blocker1/Cross", "BlockerCross", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(meshOf(c.path), c.mesh);
    EXPECT_EQ(shown(c.path), c.shown);
  }
  // The cross lies on the blocker's top, square on its narrow side.
  ExpectAt(tree, "L/PropParent/Blocker1/Cross", {2, 0.7, 0});
  const auto* cross = tree.Find("L/PropParent/Blocker1/Cross");
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->at("scale"), nlohmann::ordered_json::parse("[0.9, 1, 0.9]"));
}

// The markers' width w sizes the view (half height w - 1, so a 9:16 screen
// shows 1.125 (w - 1) across): a wide level fills the screen's width with a
// little room, a deep one fills the band between the interface's rows, a small
// one stops at a hand-sized view; the markers' middle along z puts the board in
// the middle of the band, below the screen's middle when a tip takes a row.
TEST(LevelTemplateBuilderTest, TheCameraRangeFramesTheBoardIntoTheBandBetweenTheRows) {
  const struct {
    const char* what;
    const char* level;
    double halfHeight;
    double middleZ;
  } cases[] = {
      // Content z -1.5..3: a minimum view.
      {"a small level stops at a hand-sized view",
       R"("strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
          "plugs": [{"name": "P", "at": [0, -1], "device": {"at": [0, 2]}}])",
       7.5, 0.75},
      // Content x -7.7..8.2 (strips reach 0.2 past their end sockets): 15.9 across fills
      // 93 % of the width.
      {"a long level fills the width",
       R"("strips": [{"name": "A", "at": [-7, 0], "sockets": ["Two"]},
                     {"name": "B", "at": [7, 0], "sockets": ["Two", "Two"]}],
          "plugs": [{"name": "P", "at": [0, -3], "device": {"at": [0, 5]}}])",
       15.9 / (1.125 * 0.93), 1.25},
      // Content z -3.5..13: 16.5 deep fills the band of 1000 of 1920 units.
      {"a deep level fills the band",
       R"("strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
          "plugs": [{"name": "P", "at": [0, -3], "device": {"at": [0, 12]}}])",
       16.5 * 1920 / 2000, 4.75},
      // Content z -3.5..8 in a band of 880 units whose middle is 60 units below the
      // screen's: the view's centre sits that far above the board's middle.
      {"a tip moves the board down",
       R"("tips": "Tap", "strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
          "plugs": [{"name": "P", "at": [0, -3], "device": {"at": [0, 7]}}])",
       11.5 * 1920 / 1760, 2.25 + 60.0 * 2 * (11.5 * 1920 / 1760) / 1920},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TemplateTree tree = Expand(std::string("{") + c.level + "}");
    const auto nearLeft = tree.World("L/SetCarmerRange/NearLeft");
    const auto farRight = tree.World("L/SetCarmerRange/FarRight");
    ASSERT_TRUE(nearLeft && farRight);
    EXPECT_NEAR(farRight->x - nearLeft->x - 1, c.halfHeight, 0.02);
    EXPECT_NEAR((farRight->z + nearLeft->z) / 2, c.middleZ, 0.02);
    EXPECT_LT(nearLeft->z, farRight->z);
  }
}

TEST(LevelTemplateBuilderTest, TheLevelMessageCarriesTheLimitTheGuideAndTheTip) {
  const TemplateTree limited = Expand(
      R"({"moves": 4, "tips": "Tap it", "strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
          "plugs": [{"name": "P", "at": [0, -3], "guide": 3, "guideDir": "Right",
                     "device": {"at": [0, 4]}},
                    {"name": "Q", "at": [2, -3], "guide": 1, "device": {"at": [2, 4]}}]})");
  const auto& message = *TemplateTree::Component(limited.Root(), "LevelMessage");
  EXPECT_EQ(message["levelData"]["levelLimit"], "Step");
  EXPECT_EQ(message["levelData"]["step"], 4);
  EXPECT_EQ(message["levelData"]["name"], "L");
  // The count is the number of plugs with a guide entry, not the highest step: steps 3 and 1 give
  // 2.
  EXPECT_EQ(message["guideCount"], 2);
  EXPECT_EQ(message["tips"], "Tap it");
  const auto& step = *TemplateTree::Component(*limited.Find("L/PlugManager/P"), "CarGuideStep");
  EXPECT_EQ(step["stepIndex"], 3);
  EXPECT_EQ(step["stickGuideDir"], "Right");

  const TemplateTree free = Expand(
      R"({"strips": [{"name": "S", "at": [0, 0], "sockets": ["Two"]}],
          "plugs": [{"name": "P", "at": [0, -3], "device": {"at": [0, 4]}}]})");
  const auto& open = *TemplateTree::Component(free.Root(), "LevelMessage");
  EXPECT_EQ(open["levelData"]["levelLimit"], "Unlimited");
  // Without "moves" the step key is left out altogether. It is tested with contains because
  // operator[] on a const object needs the key to exist.
  EXPECT_FALSE(open["levelData"].contains("step"));
  EXPECT_EQ(open["guideCount"], 0);
  EXPECT_EQ(TemplateTree::Component(*free.Find("L/PlugManager/P"), "CarGuideStep"), nullptr);
}

}  // namespace
}  // namespace levelgen
