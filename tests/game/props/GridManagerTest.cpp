/*
 * Checks how props claim cells in the grid's table and how the grid answers questions about them.
 * A prop that joins the scene turns its position into a column and row and writes its node there;
 * on later frames it claims the cell again if it finds it empty. The table therefore has to exist
 * before a prop arrives, and several tests run a frame just to give props that chance. Queries
 * read the same table, stepping from given cells in a direction.
 */
#include "game/props/GridManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "game/core/TrafficLight.h"
#include "game/props/CollisonBaseModel.h"
#include "game/props/GridModel.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

class GridManagerTest : public ::testing::Test {
 protected:
  GridManagerTest() {
    grid = engine.GetScene().CreateRoot("Grid")->AddComponent<GridManager>();
    grid->InitData();
  }
  // The position is set while the node is detached, because the prop claims its cell as it joins
  // the scene. The result can be checked without running a frame.
  CollisonBaseModel* Prop(const std::string& name, const engine::Vec3& position) {
    auto node = engine::Node::CreateDetached(name);
    node->SetPosition(position);
    auto* prop = node->AddComponent<CollisonBaseModel>();
    engine.GetScene().AddRoot(std::move(node));
    return prop;
  }

  testsupport::StandardTestEngine engine;
  GridManager* grid = nullptr;
};

// On the 12 x 8 grid the column is x + 6 and the row z + 4, with halves rounded to the even
// neighbour: x 1.5 gives 7.5 and so 8, while z 2.5 gives 6.5 and so 6.
TEST_F(GridManagerTest, APropMarksTheCellItStandsOn) {
  struct Case {
    engine::Vec3 position;
    int column, row;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, 6, 4},
      {{-6.5f, 0.0f, 0.0f}, 0, 4},   // -0.5 goes to the even neighbour 0
      {{-5.5f, 0.0f, -3.5f}, 0, 0},  // 0.5 goes to 0
      {{1.5f, 0.0f, 2.5f}, 8, 6},    // 7.5 -> 8, 6.5 -> 6
      {{5.0f, 0.0f, 3.0f}, 11, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.z);
    // Empties the table so that the count below is this case's prop alone.
    grid->InitData();
    CollisonBaseModel* prop = Prop("Wall", c.position);
    EXPECT_EQ(grid->Occupant(c.column, c.row), &prop->GetNode());
    EXPECT_EQ(grid->OccupiedCount(), 1);
    EXPECT_EQ(prop->lightType, TrafficLightType::Go);
    engine.DestroyImmediate(&prop->GetNode());
  }
}

TEST(GridManagerCreationTest, PropsFindTheirCellsBeforeAnyLevelEmptiesTheTable) {
  // A scene without levels never calls InitData: the table comes from creation.
  struct Case {
    const char* name;
    std::int32_t width, height;
    engine::Vec3 position;
    int occupied;
  };
  // The offsets follow the table's size: on 4 x 2, (-2, -1) becomes cell (0, 0), while x 5 becomes
  // column 7, past the last column 3.
  const Case cases[] = {
      {"inside the default table", 12, 8, {0.0f, 0.0f, 0.0f}, 1},
      {"a corner of a small table", 4, 2, {-2.0f, 0.0f, -1.0f}, 1},
      {"off the table stays off", 4, 2, {5.0f, 0.0f, 0.0f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::StandardTestEngine engine;
    engine::LogCapture log(engine.log);
    auto managers = engine::Node::CreateDetached("Grid");
    auto* grid = managers->AddComponent<GridManager>();
    // The size is set before the grid joins the scene, because the table is made at that point.
    grid->W = c.width;
    grid->H = c.height;
    engine.GetScene().AddRoot(std::move(managers));
    auto prop = engine::Node::CreateDetached("Wall");
    prop->SetPosition(c.position);
    prop->AddComponent<CollisonBaseModel>();
    engine.GetScene().AddRoot(std::move(prop));
    // Gives an off-table prop the chance to report a second time, which the error count below
    // would show.
    engine.Frame(0.02);
    EXPECT_EQ(grid->OccupiedCount(), c.occupied);
    std::size_t errors = 0;
    for (const engine::LogLine& line : log.Lines())
      if (line.level == engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, c.occupied == 1 ? 0u : 1u);
  }
}

// A centre is the index minus (count - 1) / 2: column 0 gives -5.5 and column 11 gives 5.5. The
// second part of the result runs along world z.
TEST_F(GridManagerTest, CellCentresAreRelativeToTheGridsCentre) {
  EXPECT_EQ(grid->GetPosByGridIndex(0, 0), engine::Vec2(-5.5f, -3.5f));
  EXPECT_EQ(grid->GetPosByGridIndex(11, 7), engine::Vec2(5.5f, 3.5f));
}

TEST_F(GridManagerTest, AFreedCellIsClaimedBackOnTheNextFrame) {
  CollisonBaseModel* prop = Prop("Wall", {0.0f, 0.0f, 0.0f});
  // Frees the cell without telling the prop, which notices on its own next frame.
  grid->ClearGrid(6, 4);
  EXPECT_TRUE(grid->IsGridEmpty(6, 4));
  engine.Frame(0.02f);
  EXPECT_EQ(grid->Occupant(6, 4), &prop->GetNode());
  engine.DestroyImmediate(&prop->GetNode());
  EXPECT_TRUE(grid->IsGridEmpty(6, 4));  // a destroyed occupant reads as none
}

// A prop claims back an empty cell only. The frame gives the first one its chance, and it finds
// the cell held by the second.
TEST_F(GridManagerTest, TheLaterPropOnACellWinsAndTheEarlierDoesNotTakeItBack) {
  Prop("First", {0.0f, 0.0f, 0.0f});
  CollisonBaseModel* second = Prop("Second", {0.0f, 0.0f, 0.0f});
  engine.Frame(0.02f);
  EXPECT_EQ(grid->Occupant(6, 4), &second->GetNode());
}

TEST_F(GridManagerTest, APropOffTheGridIsReportedOnceAndNeverWritten) {
  engine::LogCapture log;
  // x 20 would be column 26 of 12. The prop ends up with no grid index, so later frames have
  // nothing to write or report.
  CollisonBaseModel* prop = Prop("Far", {20.0f, 0.0f, 0.0f});
  EXPECT_TRUE(log.ContainsFragment("is off the 12 x 8 grid"));
  EXPECT_TRUE(prop->gridModel->gridIndex.empty());
  log.Clear();
  for (int i = 0; i < 3; ++i) engine.Frame(0.02f);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(grid->OccupiedCount(), 0);
}

TEST_F(GridManagerTest, InitDataEmptiesTheTable) {
  Prop("Wall", {0.0f, 0.0f, 0.0f});
  grid->InitData();
  EXPECT_EQ(grid->OccupiedCount(), 0);
  // The table is indexed by column first: 12 columns of 8 rows.
  ASSERT_EQ(grid->Grids.size(), 12u);
  EXPECT_EQ(grid->Grids[0].size(), 8u);
}

// The prop's local position is zero, which would mean cell (6, 4). Its parent puts it at (2, 1) in
// the world, giving 2 + 6 = 8 and 1 + 4 = 5.
TEST_F(GridManagerTest, WorldPlacementUsesTheWorldPosition) {
  grid->positionType = PositionType::Word;
  engine::Node* holder = engine.GetScene().CreateRoot("Holder");
  holder->SetPosition({2.0f, 0.0f, 1.0f});
  auto* prop = holder->CreateChild("Wall")->AddComponent<CollisonBaseModel>();
  EXPECT_EQ(grid->Occupant(8, 5), &prop->GetNode());
}

TEST_F(GridManagerTest, DirectionalQueriesStopAtEdgesAndOccupants) {
  CollisonBaseModel* mover = Prop("Mover", {0.0f, 0.0f, 0.0f});      // (6, 4)
  CollisonBaseModel* blocker = Prop("Blocker", {1.0f, 0.0f, 0.0f});  // (7, 4)
  // A cell is passed as a vector with the column in x and the row in y, while directions are world
  // vectors whose z moves along the rows.
  const std::vector<engine::Vec2> cells{{6.0f, 4.0f}};
  engine::Node* met = nullptr;
  EXPECT_FALSE(grid->SearchGrid(cells, {1.0f, 0.0f, 0.0f}, met));
  EXPECT_EQ(met, &blocker->GetNode());
  EXPECT_TRUE(grid->SearchGrid(cells, {-1.0f, 0.0f, 0.0f}, met));
  EXPECT_TRUE(grid->SearchGrid(cells, {0.0f, 0.0f, 1.0f}, met));
  EXPECT_FALSE(grid->SearchGrid(cells, {0.0f, 1.0f, 0.0f}, met));  // no x or z
  // Column 11 + 1 and, below, row 0 - 1 both leave the grid, which counts as blocked even though
  // no node stands there.
  EXPECT_FALSE(grid->SearchGrid({{11.0f, 4.0f}}, {1.0f, 0.0f, 0.0f}, met));
  EXPECT_FALSE(grid->SearchGrid({{3.0f, 0.0f}}, {0.0f, 0.0f, -1.0f}, met));

  engine::Node* other = nullptr;
  // With no direction the prop asks about the cell it holds itself, and its own node does not
  // block it.
  EXPECT_TRUE(mover->gridModel->IsGridEmptyByDir(0, {0.0f, 0.0f, 0.0f}, other));  // its own
  EXPECT_FALSE(mover->gridModel->IsGridEmptyByDir(0, {1.0f, 0.0f, 0.0f}, other));
  EXPECT_EQ(other, &blocker->GetNode());
}

TEST_F(GridManagerTest, TrafficLightsReachEveryProp) {
  CollisonBaseModel* prop = Prop("Light", {0.0f, 0.0f, 0.0f});
  engine::EventBus::Current().Send(TrafficLight(TrafficLightType::Stop));
  EXPECT_EQ(prop->lightType, TrafficLightType::Stop);
  prop->SetEnabled(false);
  prop->SetEnabled(true);
  // Enabling resets the light to Go, so a Stop sent earlier does not survive the prop being turned
  // off and on.
  EXPECT_EQ(prop->lightType, TrafficLightType::Go);
  // Disabling has to remove the handler; otherwise enabling again would leave two.
  EXPECT_EQ(engine::EventBus::Current().HandlerCount<TrafficLight>(), 1u);
}

}  // namespace
}  // namespace game
