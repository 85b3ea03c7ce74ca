/*
 * Checks that the interface layout does work only after a change, and that it notices changes made
 * without going through a rectangle's setters. The parameterized cases share one path: a case
 * builds widgets, lets them settle, makes its change last and returns a check. The test then runs
 * one frame, calls the check, and runs a second frame that must lay out nothing. Positions are
 * read from the nodes, where the layout writes its results.
 */
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiEventSystem.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// The layout belongs to the engine's UiEventSystem service, so the reference is good only while
// the test scene lives.
UiLayout& LayoutOf(UiTestScene& ui) {
  return ui.engine.Service<UiEventSystem>().Layout();
}

TEST(UiLayoutTest, ASteadyFrameLaysOutNothing) {
  UiTestScene ui;
  Node* panel = ui.Widget(ui.canvasNode, "Panel", Vec2(0.0f), Vec2(400.0f, 300.0f), false);
  for (int i = 0; i < 5; ++i)
    ui.Widget(panel, "Item" + std::to_string(i), Vec2(0.0f, 40.0f * i), Vec2(100.0f, 30.0f));
  ui.engine.Frame(0.02);
  // The first frame lays out the new widgets. Nothing changes before this one, so its count of
  // laid-out subtrees must be 0.
  ui.engine.Frame(0.02);
  EXPECT_EQ(LayoutOf(ui).SubtreesLaidOutLastUpdate(), 0u);
  EXPECT_EQ(LayoutOf(ui).RectCount(), 7u) << "the canvas, the panel and five items take part";
}

TEST(UiLayoutTest, DisabledRectanglesLeaveTheLayout) {
  UiTestScene ui;
  Node* panel = ui.Widget(ui.canvasNode, "Panel", Vec2(0.0f), Vec2(400.0f, 300.0f), false);
  ui.Widget(panel, "Item", Vec2(0.0f), Vec2(100.0f, 30.0f));
  panel->SetActive(false);
  // Read without running a frame: hiding the panel takes it and its child out at once, leaving
  // only the canvas. Destroying the hidden panel afterwards must not lower the count again.
  EXPECT_EQ(LayoutOf(ui).RectCount(), 1u);
  ui.engine.DestroyImmediate(panel);
  ui.engine.Frame(0.02);
  EXPECT_EQ(LayoutOf(ui).RectCount(), 1u);
}

// Changes that no rectangle setter sees; the next frame must show each one.
struct ChangeCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Builds under the canvas; returns what to check once the change is made.
  std::function<std::function<void()>(UiTestScene&)> arrange;
};

// GoogleTest finds this overload by the argument's type, so it has to stay in the same namespace
// as ChangeCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class UiLayoutChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(UiLayoutChangeTest, IsLaidOutByTheNextFrame) {
  // Screen and reference resolution are equal, so one canvas unit is one pixel and the canvas
  // edges lie at -500 and 500 across.
  UiTestScene ui(1000, 2000);
  ui.scaler->referenceResolution = Vec2(1000.0f, 2000.0f);
  // The returned check holds pointers to nodes of this scene, so it must run before ui goes out of
  // scope.
  const std::function<void()> check = GetParam().arrange(ui);
  ui.engine.Frame(0.02);
  check();
  ui.engine.Frame(0.02);
  EXPECT_EQ(LayoutOf(ui).SubtreesLaidOutLastUpdate(), 0u) << "and then rests";
}

// A grid of 100 x 50 cells, three columns, with `count` children.
GridLayoutGroup* Grid(UiTestScene& ui, int count, std::vector<Node*>& cells) {
  // The grid is 300 wide, exactly three columns of 100, so the column centres fall at -100, 0 and
  // 100.
  Node* content = ui.Widget(ui.canvasNode, "Grid", Vec2(0.0f), Vec2(300.0f, 200.0f), false);
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = Vec2(100.0f, 50.0f);
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  for (int i = 0; i < count; ++i)
    cells.push_back(ui.Widget(content, "Cell" + std::to_string(i), Vec2(0.0f), Vec2(10.0f)));
  // Settles the grid before the case makes its change, so the later check cannot pass merely
  // because the first layout was still due.
  ui.engine.Frame(0.02);
  return grid;
}

// Local x of a grid cell's centre: -100 for the first column, 0, then 100.
float CellX(const Node* cell) {
  // Measured from the grid's centre, and written by the layout, so it is current only after a
  // frame has run.
  return cell->LocalPosition().x;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutChangeTest,
    ::testing::Values(
        ChangeCase{"MovedUnderAnotherParent",
                   [](UiTestScene& ui) -> std::function<void()> {
                     Node* small = ui.Widget(ui.canvasNode, "Small", Vec2(-200.0f, 0.0f),
                                             Vec2(100.0f), false);
                     Node* wide =
                         ui.Widget(ui.canvasNode, "Wide", Vec2(0.0f), Vec2(600.0f, 100.0f), false);
                     Node* tag = ui.Widget(small, "Tag", Vec2(0.0f), Vec2(10.0f), false);
                     // Both anchors sit on the parent's right edge, so x is half the parent's
                     // width: 50 under Small, 300 once moved under Wide.
                     RectTransform::Of(*tag)->SetAnchors(Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f));
                     ui.engine.Frame(0.02);
                     tag->SetParent(wide, false);
                     return [tag] {
                       EXPECT_EQ(tag->LocalPosition().x, 300.0f) << "on its new parent's edge";
                     };
                   }},
        ChangeCase{"GridChildHidden",
                   [](UiTestScene& ui) -> std::function<void()> {
                     std::vector<Node*> cells;
                     Grid(ui, 3, cells);
                     // Hidden children take no cell, so the two that remain move up by one column.
                     cells[0]->SetActive(false);
                     return [cells] {
                       EXPECT_EQ(CellX(cells[1]), -100.0f) << "moves into the first cell";
                       EXPECT_EQ(CellX(cells[2]), 0.0f);
                     };
                   }},
        ChangeCase{"GridChildAdded",
                   [](UiTestScene& ui) -> std::function<void()> {
                     std::vector<Node*> cells;
                     Grid(ui, 2, cells);
                     Node* first = cells[0]->Parent()->CreateChild("First");
                     // The child starts as a plain node; this gives it the rectangle the grid
                     // places.
                     RectTransform::Require(*first);
                     // A new child comes last, so it is moved to the front. The older cells then
                     // shift from -100 and 0 to 0 and 100.
                     first->SetSiblingIndex(0);
                     return [cells, first] {
                       EXPECT_EQ(CellX(first), -100.0f);
                       EXPECT_EQ(CellX(cells[0]), 0.0f) << "makes room";
                       EXPECT_EQ(CellX(cells[1]), 100.0f);
                     };
                   }},
        ChangeCase{"GridChildrenReordered",
                   [](UiTestScene& ui) -> std::function<void()> {
                     std::vector<Node*> cells;
                     Grid(ui, 3, cells);
                     // The order becomes 2, 0, 1, and cells are handed out in sibling order, not
                     // in order of creation.
                     cells[2]->SetSiblingIndex(0);
                     return [cells] {
                       EXPECT_EQ(CellX(cells[2]), -100.0f);
                       EXPECT_EQ(CellX(cells[0]), 0.0f);
                     };
                   }},
        ChangeCase{"GridSettingsChanged",
                   [](UiTestScene& ui) -> std::function<void()> {
                     std::vector<Node*> cells;
                     GridLayoutGroup* grid = Grid(ui, 2, cells);
                     // A plain field write, which no setter can report. The columns start at the
                     // left edge, -150, so with cells 50 wide the centres are at -125 and -75.
                     grid->cellSize = Vec2(50.0f, 50.0f);
                     return [cells] { EXPECT_EQ(CellX(cells[1]), -75.0f); };
                   }},
        ChangeCase{"ScreenResized",
                   [](UiTestScene& ui) -> std::function<void()> {
                     Node* badge =
                         ui.Widget(ui.canvasNode, "Badge", Vec2(0.0f), Vec2(10.0f), false);
                     RectTransform::Of(*badge)->SetAnchors(Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f));
                     ui.engine.Frame(0.02);
                     // Half as wide; the scaler follows the height, so units stay pixels.
                     ui.scaler->matchWidthOrHeight = 1.0f;
                     // The height still equals the reference, so the scale stays 1 and the canvas
                     // becomes 500 units wide. Its right edge moves from 500 to 250.
                     ui.engine.screen.width = 500;
                     return [badge] { EXPECT_EQ(badge->LocalPosition().x, 250.0f); };
                   }},
        ChangeCase{"CanvasSwitchedOff",
                   [](UiTestScene& ui) -> std::function<void()> {
                     Node* badge =
                         ui.Widget(ui.canvasNode, "Badge", Vec2(0.0f), Vec2(10.0f), false);
                     RectTransform::Of(*badge)->SetAnchors(Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f));
                     ui.engine.Frame(0.02);
                     // While enabled, the canvas takes its size from the screen and the badge sits
                     // at 500. Switched off, the node is 100 wide and the edge falls back to 50.
                     ui.canvas->SetEnabled(false);
                     return [badge] {
                       EXPECT_EQ(badge->LocalPosition().x, 50.0f)
                           << "the node is a plain rectangle of its own size (100) again";
                     };
                   }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
