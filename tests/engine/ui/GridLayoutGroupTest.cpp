#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/GridLayoutGroup.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// Positions are of each cell's top-left corner from the grid's top-left
// corner, x to the right, y downwards.
struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  TextAnchor alignment;
  int children;
  std::vector<Vec2> corners;
};

// Test names show the case by its name.
void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

class GridLayoutTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayoutTest, CellsFillRowsFromTheTopLeft) {
  const GridCase c = GetParam();
  UiTestScene ui;
  // A 400 x 300 grid: room of 380 x 270 inside the padding.
  Node* content = ui.Widget(ui.canvasNode, "Content", Vec2(0.0f), Vec2(400.0f, 300.0f), false);
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->padding = RectOffset{10.0f, 10.0f, 20.0f, 10.0f};
  grid->cellSize = Vec2(100.0f, 50.0f);
  grid->spacing = Vec2(20.0f, 5.0f);
  grid->constraint = c.constraint;
  grid->constraintCount = c.count;
  grid->childAlignment = c.alignment;
  std::vector<Node*> cells;
  for (int i = 0; i < c.children; ++i) {
    Node* cell = ui.Widget(content, "Btn" + std::to_string(i + 1), Vec2(0.0f), Vec2(10.0f));
    RectTransform::Of(*cell)->SetPivot(i % 2 ? Vec2(0.5f) : Vec2(0.0f, 1.0f));
    cells.push_back(cell);
  }
  // An inactive child takes no cell.
  ui.Widget(content, "Hidden", Vec2(0.0f), Vec2(10.0f))->SetActive(false);
  ui.engine.Frame(0.02);

  ASSERT_EQ(cells.size(), c.corners.size());
  const Vec2 topLeft(-200.0f, 150.0f);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& rect = *RectTransform::Of(*cells[i]);
    EXPECT_EQ(rect.Size(), grid->cellSize);
    const Vec2 cornerLocal =
        Vec2(cells[i]->LocalPosition()) + Vec2(rect.GetRect().x, rect.GetRect().Max().y);
    const Vec2 fromTopLeft(cornerLocal.x - topLeft.x, topLeft.y - cornerLocal.y);
    EXPECT_NEAR(fromTopLeft.x, c.corners[i].x, 1e-3f) << c.name << " cell " << i;
    EXPECT_NEAR(fromTopLeft.y, c.corners[i].y, 1e-3f) << c.name << " cell " << i;
  }
}

using C = GridLayoutGroup::Constraint;
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayoutTest,
    ::testing::Values(
        GridCase{"ThreeColumns",
                 C::FixedColumnCount,
                 3,
                 TextAnchor::UpperLeft,
                 7,
                 {{10, 20}, {130, 20}, {250, 20}, {10, 75}, {130, 75}, {250, 75}, {10, 130}}},
        // Room 380 wide: three 100-wide cells with 20 between fit (340), four do not.
        GridCase{"FlexibleFitsThree",
                 C::Flexible,
                 0,
                 TextAnchor::UpperLeft,
                 4,
                 {{10, 20}, {130, 20}, {250, 20}, {10, 75}}},
        GridCase{"TwoRows",
                 C::FixedRowCount,
                 2,
                 TextAnchor::UpperLeft,
                 3,
                 {{10, 20}, {130, 20}, {10, 75}}},
        // Two columns (220 wide) centred in the 380 room, two rows (105 high) in the 270 room.
        GridCase{"Centred",
                 C::FixedColumnCount,
                 2,
                 TextAnchor::MiddleCenter,
                 3,
                 {{90, 102.5f}, {210, 102.5f}, {90, 157.5f}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The challenge list sizes its grid by rows of three: 7 entries make 3 rows.
TEST(GridLayoutRowsTest, RowsOfThree) {
  GridLayoutGroup grid;
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  for (const auto& [children, rows] : {std::pair{7, 3}, std::pair{6, 2}, std::pair{1, 1}}) {
    const int columns = grid.ColumnCount(children, 0.0f);
    EXPECT_EQ((children + columns - 1) / columns, rows) << children;
  }
}

}  // namespace
