/*
 * Checks the level files on disk against what the game expects of them: numbering, node layout,
 * guides, screen placement and solution scripts. LevelCatalogue supplies the file names,
 * TemplateTree reads a template as plain JSON, and the expectations are then made on its nodes, so
 * the game's own classes stay out of it until the last test, which loads the levels folder through
 * the asset library. The tests share no state and load the templates afresh. Most run over the
 * whole catalogue, with SCOPED_TRACE naming the level in a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "LevelCatalogue.h"
#include "PendingComponentTypes.h"
#include "TemplateTree.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/standard/StandardEngine.h"
#include "game/GameComponents.h"

namespace levelstest {
namespace {

using Json = nlohmann::ordered_json;

// The position in the returned list is compared with the number, so gaps, duplicates and wrong
// order all show up: numbers 1, 2, 4 fail at index 2, where 3 is expected. More than sixteen
// levels are accepted.
TEST(LevelTemplatesTest, SixteenNormalLevelsInOrderEachWithItsSolution) {
  const auto levels = LevelCatalogue::Of("Level");
  ASSERT_GE(levels.size(), 16u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(levels[i].name);
    EXPECT_EQ(levels[i].number, static_cast<int>(i) + 1) << "levels are numbered without gaps";
    EXPECT_TRUE(std::filesystem::exists(levels[i].solutionFile))
        << levels[i].solutionFile << " is missing: every level needs a solution script";
  }
}

// The challenge panel sells twelve easy and twelve hard levels (its price tables have twelve rows,
// and the hard tab opens only when there are as many hard levels as easy ones); the boss offer
// draws from three. Every one of them counts moves, so a challenge can be lost.
TEST(LevelTemplatesTest, TwelveEasyTwelveHardAndThreeBossLevelsEachMoveLimitedWithASolution) {
  // These counts are exact, unlike the minimum for the normal levels, so adding a level to one of
  // these lists means changing its row here.
  const struct {
    const char* list;
    std::size_t count;
  } expectedLists[] = {{"ChallengeEasy", 12}, {"ChallengeHard", 12}, {"Boss", 3}};
  for (const auto& expected : expectedLists) {
    SCOPED_TRACE(expected.list);
    const auto levels = LevelCatalogue::Of(expected.list);
    EXPECT_EQ(levels.size(), expected.count);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      SCOPED_TRACE(levels[i].name);
      EXPECT_EQ(levels[i].number, static_cast<int>(i) + 1) << "levels are numbered without gaps";
      // For "Boss" the length must be 6: "Boss01" passes, "Boss1" does not.
      EXPECT_EQ(levels[i].name.size(), std::string(expected.list).size() + 2)
          << "two digits, as the list lines in the main scene name them";
      EXPECT_TRUE(std::filesystem::exists(levels[i].solutionFile)) << levels[i].solutionFile;
      // Root() hands out a reference into the tree, so the tree has to stay a named local for as
      // long as data is read.
      const TemplateTree tree = TemplateTree::Load(levels[i].templateFile.string());
      const Json& data = (*TemplateTree::Component(tree.Root(), "LevelMessage"))["levelData"];
      EXPECT_EQ(data["levelLimit"], "Step");
      EXPECT_GT(data["step"].get<int>(), 0);
    }
  }
  // This follows from the two exact counts above, but keeps the relation between the lists checked
  // if the counts in the table are ever changed.
  EXPECT_GE(LevelCatalogue::Of("ChallengeHard").size(), LevelCatalogue::Of("ChallengeEasy").size());
  // The loops above ask for lists by name and would not notice a file outside them; going through
  // the whole catalogue does.
  for (const LevelFiles& level : LevelCatalogue::All()) {
    const auto& lists = LevelCatalogue::Lists();
    EXPECT_NE(std::find(lists.begin(), lists.end(), level.list), lists.end())
        << level.name << " belongs to none of the level manager's lists";
  }
}

// A boss level is offered between normal levels and pays more: it must ask for more than any
// normal level does, in plugs to place and in moves to make.
TEST(LevelTemplatesTest, EveryBossLevelIsHarderThanEveryNormalLevel) {
  // Returns the plug count and the larger of the move limit and the solution's moves. A limit of
  // 12 with a solution of 9 moves measures 12; the same solution without a limit measures 9.
  const auto measure = [](const LevelFiles& level) {
    const TemplateTree tree = TemplateTree::Load(level.templateFile.string());
    const Json& data = (*TemplateTree::Component(tree.Root(), "LevelMessage"))["levelData"];
    const int moves = data["levelLimit"] == "Step" ? data["step"].get<int>() : 0;
    return std::pair<int, int>(
        static_cast<int>(tree.WithComponent("PlugCtrl").size()),
        std::max(moves, LevelCatalogue::MovesIn(LevelCatalogue::Read(level.solutionFile))));
  };
  // The two maxima are kept apart and may come from different levels: with normal levels of 8
  // plugs and 10 moves, and 6 plugs and 14 moves, a boss needs at least 9 plugs and 15 moves.
  int normalPlugs = 0;
  int normalMoves = 0;
  for (const LevelFiles& level : LevelCatalogue::Of("Level")) {
    const auto [plugs, moves] = measure(level);
    normalPlugs = std::max(normalPlugs, plugs);
    normalMoves = std::max(normalMoves, moves);
  }
  const auto bosses = LevelCatalogue::Of("Boss");
  // Without a boss level the loop below would check nothing and the test would pass.
  ASSERT_FALSE(bosses.empty());
  for (const LevelFiles& boss : bosses) {
    SCOPED_TRACE(boss.name);
    const auto [plugs, moves] = measure(boss);
    EXPECT_GT(plugs, normalPlugs) << "plugs, against the most of any normal level";
    EXPECT_GT(moves, normalMoves) << "moves, against the most of any normal level";
  }
}

// What the game finds by name below a level and below each plug, socket and device.
TEST(LevelTemplatesTest, EveryTemplateHasThePartsTheGameLooksUp) {
  for (const LevelFiles& level : LevelCatalogue::All()) {
    SCOPED_TRACE(level.name);
    const TemplateTree tree = TemplateTree::Load(level.templateFile.string());
    const std::string root = level.name;
    EXPECT_EQ(tree.Root().value("name", ""), root);
    EXPECT_NE(TemplateTree::Component(tree.Root(), "LevelMessage"), nullptr);
    for (const char* child : {"PlugManager", "PlugSocketManager", "PropParent", "SetCarmerRange"})
      EXPECT_NE(tree.Find(root + "/" + child), nullptr) << child;
    EXPECT_NE(TemplateTree::Component(*tree.Find(root + "/PlugManager"), "PlugManager"), nullptr);
    EXPECT_NE(TemplateTree::Component(*tree.Find(root + "/PlugSocketManager"), "PlugSocketManager"),
              nullptr);
    // The two markers NearLeft and FarRight are looked up below this node by the tests that work
    // out the camera's view.
    EXPECT_GE(TemplateTree::Children(*tree.Find(root + "/SetCarmerRange")).size(), 2u);

    const auto plugs = tree.WithComponent("PlugCtrl");
    // An empty list would skip the part checks below unnoticed. As a fatal assertion it ends the
    // whole test, so later levels are not looked at in that run.
    ASSERT_FALSE(plugs.empty());
    for (const std::string& plug : plugs) {
      SCOPED_TRACE(plug);
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. The closing slash keeps a sibling whose name merely begins with "PlugManager" from
      // passing.
      EXPECT_EQ(plug.rfind(root + "/PlugManager/", 0), 0u) << "plugs live below the PlugManager";
      for (const char* part : {"Facade", "Pin", "Pin/PinFacade", "Pin/Electric", "CollisionProbe",
                               "HeightProbe", "Cable"})
        EXPECT_NE(tree.Find(plug + "/" + part), nullptr) << part;
      EXPECT_NE(TemplateTree::Component(*tree.Find(plug + "/Pin"), "PlugPin"), nullptr);
      EXPECT_NE(TemplateTree::Component(*tree.Find(plug + "/Cable"), "LineRenderer"), nullptr);
      // Component returns the first match, so if a plug carries several box colliders it is the
      // first that must be solid. A collider without an isTrigger entry counts as solid.
      const auto* pointer = TemplateTree::Component(*tree.Find(plug), "BoxCollider");
      ASSERT_NE(pointer, nullptr) << "the pointer needs a solid collider on the plug";
      EXPECT_FALSE(pointer->value("isTrigger", false));
      const std::string device =
          TemplateTree::Component(*tree.Find(plug), "PlugCtrl")->value("equipment", "");
      // The equipment text is a full path starting at the level's root node, so it goes to Find as
      // it stands.
      const Json* deviceNode = tree.Find(device);
      ASSERT_NE(deviceNode, nullptr) << "equipment " << device;
      const Json* phone = TemplateTree::Component(*deviceNode, "Phone");
      EXPECT_TRUE(phone || TemplateTree::Component(*deviceNode, "Equipment"));
      if (phone) {
        // These fields hold node paths too, and only a Phone has them checked; a device with just
        // an Equipment component is done at this point.
        for (const char* field : {"slider", "power", "tips", "battery"})
          EXPECT_NE(tree.Find((*phone)[field].get<std::string>()), nullptr) << field;
      }
    }
    for (const std::string& socket : tree.WithComponent("PlugSocket")) {
      SCOPED_TRACE(socket);
      EXPECT_EQ((*tree.Find(socket))["layer"], 7);
      EXPECT_NE(tree.Find(socket + "/Hole"), nullptr);
    }
  }
}

TEST(LevelTemplatesTest, TheFirstThreeLevelsTeachWithTheGuideAndTheRestDoNot) {
  for (const LevelFiles& level : LevelCatalogue::All()) {
    SCOPED_TRACE(level.name);
    const TemplateTree tree = TemplateTree::Load(level.templateFile.string());
    const Json& message = *TemplateTree::Component(tree.Root(), "LevelMessage");
    const int steps = static_cast<int>(tree.WithComponent("CarGuideStep").size());
    // Applies to levels without a guide as well: there both numbers must be 0.
    EXPECT_EQ(message["guideCount"].get<int>(), steps) << "the guide starts only when they match";
    // The list has to be tested along with the number, because each list counts from 1 and a boss
    // or challenge level numbered 1 to 3 must have no guide steps.
    if (level.list == "Level" && level.number <= 3) {
      EXPECT_GT(steps, 0);
      EXPECT_FALSE(message["tips"].get<std::string>().empty());
    } else {
      EXPECT_EQ(steps, 0);
    }
  }
}

// The set as a whole offers what the rising curve promises.
TEST(LevelTemplatesTest, TheLevelsTogetherHoldEveryKindOfPuzzle) {
  // Filled across all levels, so the kinds may be spread over different levels; the set ignores
  // repeats.
  std::set<std::string> found;
  for (const LevelFiles& level : LevelCatalogue::All()) {
    const TemplateTree tree = TemplateTree::Load(level.templateFile.string());
    for (const std::string& plug : tree.WithComponent("PlugCtrl")) {
      const Json& ctrl = *TemplateTree::Component(*tree.Find(plug), "PlugCtrl");
      // Builds the label from the template's own word, so "Two" becomes "Two pins". The labels
      // inserted here must match the list at the end of the test letter for letter.
      found.insert(ctrl["holeType"].get<std::string>() + " pins");
      if (ctrl["plugType"] == "PowerStrip") found.insert("power strip plug");
      const Json* equipment = tree.Find(ctrl["equipment"].get<std::string>());
      found.insert(TemplateTree::Component(*equipment, "Phone") ? "phone" : "other device");
    }
    const std::string props = level.name + "/PropParent";
    for (const Json* prop : TemplateTree::Children(*tree.Find(props))) {
      // A prop without a layer reads as 0 and counts as neither kind.
      if (prop->value("layer", 0) == 8) found.insert("blocker");
      if (prop->value("layer", 0) == 9) found.insert("raised");
    }
    const Json& data = (*TemplateTree::Component(tree.Root(), "LevelMessage"))["levelData"];
    if (data["levelLimit"] == "Step") found.insert("move limit");
    const auto nearLeft = tree.World(level.name + "/SetCarmerRange/NearLeft");
    const auto farRight = tree.World(level.name + "/SetCarmerRange/FarRight");
    // World gives an empty optional for a path it cannot place; such a level just doesn't count as
    // long. Markers at x = -8 and x = 7 are exactly 15 apart and do count.
    if (nearLeft && farRight && farRight->x - nearLeft->x >= 15) found.insert("long level");
  }
  for (const char* kind : {"Two pins", "Three pins", "Four pins", "power strip plug", "phone",
                           "other device", "blocker", "raised", "move limit", "long level"})
    EXPECT_TRUE(found.count(kind)) << "no level has: " << kind;
}

// Seen through the camera the level asks for (half height = markers' width - 1, centred
// on the markers' middle plus its offset) on a 1080 x 1920 screen, every strip, plug and
// device lies between the interface's rows: below the move counter, or the tip's row when
// the level has a tip, and above the props, with room at the sides.
TEST(LevelTemplatesTest, EveryBoardLiesInTheBandBetweenTheInterfaceRows) {
  for (const LevelFiles& level : LevelCatalogue::All()) {
    SCOPED_TRACE(level.name);
    const TemplateTree tree = TemplateTree::Load(level.templateFile.string());
    const auto nearLeft = tree.World(level.name + "/SetCarmerRange/NearLeft");
    const auto farRight = tree.World(level.name + "/SetCarmerRange/FarRight");
    ASSERT_TRUE(nearLeft && farRight);
    const Json& message = *TemplateTree::Component(tree.Root(), "LevelMessage");
    // Markers 11 apart give a half height of 10, so 20 world units fill the 1920 screen units and
    // one world unit takes 96. The markers must be more than 1 apart, with FarRight at the larger
    // x, or the scale is infinite or negative.
    const double halfHeight = farRight->x - nearLeft->x - 1;
    const double unitsPerWorld = 1920 / (2 * halfHeight);
    const double middleX = (nearLeft->x + farRight->x) / 2;
    const double middleZ = (nearLeft->z + farRight->z) / 2 + message.value("cameraOffsetZ", 0.0);
    // Screen y grows downwards, so the larger value for a level with a tip makes the band shorter.
    const double bandTop = message["tips"].get<std::string>().empty() ? 445 : 560;
    int seen = 0;
    // Only direct children are measured; parts deeper down, such as a plug's Pin, are not placed
    // separately.
    for (const char* group : {"/PlugSocketManager", "/PlugManager", "/Devices"})
      for (const Json* node : TemplateTree::Children(*tree.Find(level.name + group))) {
        const std::string path = level.name + group + "/" + node->at("name").get<std::string>();
        SCOPED_TRACE(path);
        const auto at = tree.World(path);
        ASSERT_TRUE(at);
        ++seen;
        // Screen units from the top-left corner; screen up is world +z.
        const double x = 540 + (at->x - middleX) * unitsPerWorld;
        // At 96 units per world unit, a node 2 above the middle lies at 960 - 192 = 768. If it is
        // a device its reach is 96, so its upper edge at 672 is compared with the band's top.
        const double y = 960 - (at->z - middleZ) * unitsPerWorld;
        // Sideways it is the node's centre that counts, without its reach: up to 500 units either
        // side of the middle, about 5.2 world units at a scale of 96.
        EXPECT_GT(x, 40);
        EXPECT_LT(x, 1040);
        // A device stands up to one unit deep around its place, a plug half a unit.
        const double reach = (std::string(group) == "/Devices" ? 1.0 : 0.5) * unitsPerWorld;
        EXPECT_GT(y - reach, bandTop) << "under the interface's top rows";
        EXPECT_LT(y + reach, 1475) << "under the props";
      }
    EXPECT_GE(seen, 3);
  }
}

// A solution can only win if it aims at nodes the level has, within the level's moves.
TEST(LevelTemplatesTest, EverySolutionAimsAtTheLevelsOwnNodesWithinItsMoves) {
  for (const LevelFiles& level : LevelCatalogue::All()) {
    SCOPED_TRACE(level.name);
    const std::string script = LevelCatalogue::Read(level.solutionFile);
    ASSERT_FALSE(script.empty()) << level.solutionFile;
    const TemplateTree tree = TemplateTree::Load(level.templateFile.string());
    // Scripts name nodes from the scene's LevelParent down, while the tree starts at the level
    // itself. "LevelParent/Level01/PlugManager/Plug1" is therefore looked up as
    // "Level01/PlugManager/Plug1".
    const std::string prefix = "LevelParent/";
    for (const std::string& path : LevelCatalogue::PathsIn(script)) {
      ASSERT_EQ(path.rfind(prefix + level.name + "/", 0), 0u) << path;
      EXPECT_NE(tree.Find(path.substr(prefix.size())), nullptr) << path;
    }
    const Json& data = (*TemplateTree::Component(tree.Root(), "LevelMessage"))["levelData"];
    const int moves = LevelCatalogue::MovesIn(script);
    EXPECT_GT(moves, 0);
    // Using up the limit exactly is allowed: 9 moves pass with a step value of 9, 10 do not.
    if (data["levelLimit"] == "Step") {
      EXPECT_LE(moves, data["step"].get<int>());
    }
    // The line breaks on both sides demand a line holding nothing but "dump", with a line before
    // it and a line end after it.
    EXPECT_NE(script.find("\ndump\n"), std::string::npos) << "the replay reads the last dump";
  }
}

// The templates go through the same strict loader as the game's, with its component types.
TEST(LevelTemplatesTest, EveryTemplateLoadsThroughTheGamesLoader) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  game::RegisterGameComponents();
  // GTEST_SKIP returns from the test, so nothing is loaded while types are pending; the loader
  // would report errors for them.
  if (const std::string pending = PendingComponentTypes::List(); !pending.empty())
    GTEST_SKIP() << "the game does not register these component types with their fields yet:"
                 << pending;
  auto& library = engine.Service<engine::AssetLibrary>();
  library.AddPrefabFolder("levels");
  const engine::ContentLoadReport report = library.LoadContent(PLUGS_CONTENT_DIR);
  // Each load error becomes a failure of its own without ending the test, so one run shows them
  // all and the prefab lookups below still take place.
  for (const std::string& error : report.errors) ADD_FAILURE() << error;
  for (const LevelFiles& level : LevelCatalogue::All())
    EXPECT_NE(library.FindPrefab(level.name), nullptr) << level.name;
}

}  // namespace
}  // namespace levelstest
