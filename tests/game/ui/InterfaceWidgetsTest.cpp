/*
 * Runs small interface widgets on an overlay canvas and checks where they end up after a set
 * number of engine frames. The fixture owns the engine and the canvas, and each test hangs its
 * widgets below that canvas. Time passes only when a test asks for frames, so animation checks are
 * tied to exact moments. The arrow tests also add a camera, because they turn world positions into
 * canvas positions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/demo/ScrollViewController.h"
#include "game/demo/TapToStart.h"
#include "game/demo/UIArrow.h"
#include "game/demo/UIJumpCtrl.h"
#include "game/demo/UIRedPoint.h"
#include "support/StandardTestEngine.h"

namespace {

/// An overlay canvas to put widgets on.
class WidgetTest : public ::testing::Test {
 protected:
  // The root is built detached and then handed to the scene, which owns it from there on. The
  // canvas pointer taken beforehand still refers to the same component.
  WidgetTest() {
    auto root = engine::Node::CreateDetached("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    engine::RectTransform::Require(*root);
    canvasNode = engine.GetScene().AddRoot(std::move(root));
  }
  // Each widget gets a rect transform here, so tests can use the result of `RectTransform::Of`
  // without a null check.
  engine::Node* Widget(const char* name) {
    engine::Node* node = canvasNode->CreateChild(name);
    engine::RectTransform::Require(*node);
    return node;
  }
  // At the default step 50 frames make one second, so 10 frames are 0.2 s.
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
  }
  testsupport::StandardTestEngine engine;
  engine::Canvas* canvas = nullptr;
  engine::Node* canvasNode = nullptr;
};

TEST_F(WidgetTest, ARedPointHiddenMidBobRestsAtOnceAndRisesAgainWhenShown) {
  engine::Node* node = Widget("RedPoint");
  engine::RectTransform& rect = *engine::RectTransform::Of(*node);
  // The rest position is away from zero, so returning to it cannot be confused with a reset to the
  // origin.
  rect.SetAnchoredPosition(engine::Vec2(40.0f, 60.0f));
  node->AddComponent<game::UIRedPoint>();
  Frames(10);
  EXPECT_GT(rect.AnchoredPosition().y, 60.0f);
  Frames(20);  // into the wobble
  node->SetActive(false);
  // Checked before another frame runs: hiding must itself restore position and rotation, since a
  // hidden widget may get no further update to do it.
  EXPECT_EQ(rect.AnchoredPosition(), engine::Vec2(40.0f, 60.0f));
  EXPECT_EQ(node->LocalRotation(), engine::QuatIdentity());
  Frames(10);
  EXPECT_EQ(rect.AnchoredPosition(), engine::Vec2(40.0f, 60.0f));
  EXPECT_EQ(node->LocalRotation(), engine::QuatIdentity());
  node->SetActive(true);
  Frames(5);
  EXPECT_GT(rect.AnchoredPosition().y, 60.0f);
  EXPECT_EQ(node->LocalRotation(), engine::QuatIdentity());  // the rise comes first
}

TEST_F(WidgetTest, AJumpingButtonPopsInAndJumpsEveryTwoSeconds) {
  engine::Node* node = Widget("Jump");
  auto* jump = node->AddComponent<game::UIJumpCtrl>();
  // The scale is already zero when the component has just been added, so the button cannot flash
  // at full size before it pops in.
  EXPECT_EQ(node->LocalScale(), engine::Vec3(0.0f));
  Frames(30);
  EXPECT_NEAR(node->LocalScale().y, 1.0f, 0.2f);
  EXPECT_EQ(jump->interval, 2.0f);
  Frames(200);  // 4.6 s after it appeared
  // 230 frames of 0.02 s make 4.6 s, which holds two whole intervals of 2 s; a third jump would be
  // due at 6 s.
  EXPECT_EQ(jump->currentCount, 2);
}

TEST_F(WidgetTest, TheTapHintPulsesAndHidesOnTheFirstPressAnywhere) {
  engine::Node* node = Widget("TapToStart");
  node->AddComponent<game::TapToStart>();
  Frames(12);
  EXPECT_GT(node->LocalScale().x, 1.0f);
  engine.input.SetPointerPosition(engine::Vec2(5.0f, 5.0f));
  engine.input.SetMouseButtonState(0, true);
  // The press is only set as input state, so it takes a frame for the widget to notice it.
  Frames(1);
  EXPECT_FALSE(node->ActiveSelf());
}

// Height is rows times 120 plus a gap of 10 between rows. Seven cells fill three rows, giving 360
// + 20 = 380. With no cells the same sum would give -10, hence the case that expects 0.
TEST_F(WidgetTest, AScrollGridIsSizedToItsRowsOfThreeAndNeverBelowZero) {
  struct Case {
    int children;
    int rows;
    float height;
  };
  for (const Case c :
       {Case{7, 3, 380.0f}, Case{6, 2, 250.0f}, Case{1, 1, 120.0f}, Case{0, 0, 0.0f}}) {
    SCOPED_TRACE(c.children);
    engine::Node* list = Widget("List");
    auto* sizer = list->AddComponent<game::ScrollViewController>();
    engine::Node* gridNode = list->CreateChild("Grid");
    // The width of 330 must survive the resize, while the height of 10 is a starting value to be
    // replaced.
    engine::RectTransform::Require(*gridNode).SetSizeDelta(engine::Vec2(330.0f, 10.0f));
    auto* grid = gridNode->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = engine::Vec2(100.0f, 120.0f);
    grid->spacing = engine::Vec2(5.0f, 10.0f);
    for (int i = 0; i < c.children; ++i)
      engine::RectTransform::Require(*gridNode->CreateChild("Cell"));
    sizer->RefreshGridLayoutGroup();
    // Despite its name, `imageCount` holds the number of rows here, not the number of cells.
    EXPECT_EQ(sizer->imageCount, c.rows);
    EXPECT_EQ(sizer->gridLayoutHeight, c.height);
    EXPECT_EQ(engine::RectTransform::Of(*gridNode)->Size(), engine::Vec2(330.0f, c.height));
    engine.DestroyImmediate(list);
  }
}

TEST_F(WidgetTest, AScrollControllerStaysOutOfTheSingletonRegistry) {
  Widget("List")->AddComponent<game::ScrollViewController>();
  // The component is alive at this point, so a null instance shows that it did not register
  // itself.
  EXPECT_EQ(game::ScrollViewController::Instance(), nullptr);
}

TEST_F(WidgetTest, AnArrowTargetBehindTheCameraShowsOnTheSideItLiesTowards) {
  auto eye = engine::Node::CreateDetached("Main Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  engine.GetScene().AddRoot(std::move(eye));
  Frames(1);
  const engine::Vec3 forward = camera->GetNode().Forward();
  const engine::Vec3 right = camera->GetNode().Right();
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    const engine::Vec3 ahead = forward * 10.0f + right * (5.0f * side);
    // Same sideways offset as the point ahead, but with the depth reversed. A plain projection
    // would mirror such a point to the wrong side.
    const engine::Vec3 behind = -forward * 10.0f + right * (5.0f * side);
    const auto seenAhead = game::UIArrow::ToCanvas(*camera, *canvas, nullptr, ahead);
    const auto seenBehind = game::UIArrow::ToCanvas(*camera, *canvas, nullptr, behind);
    ASSERT_TRUE(seenAhead && seenBehind);
    // Multiplying by `side` lets one comparison serve both directions: the result is positive when
    // the point lands on the side it lies towards.
    EXPECT_GT(seenAhead->x * side, 0.0f);
    EXPECT_GT(seenBehind->x * side, 0.0f);
    EXPECT_GT(std::abs(seenBehind->x), std::abs(seenAhead->x));  // pushed towards the edge
  }
}

TEST_F(WidgetTest, AnArrowSitsWhereThePlayerToTargetLineLeavesItsFrame) {
  auto eye = engine::Node::CreateDetached("Main Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  engine.GetScene().AddRoot(std::move(eye));
  auto playerNode = engine::Node::CreateDetached("Player");
  engine::Node* player = engine.GetScene().AddRoot(std::move(playerNode));
  auto targetNode = engine::Node::CreateDetached("Target");
  engine::Node* target = engine.GetScene().AddRoot(std::move(targetNode));
  player->SetPosition(camera->GetNode().Forward() * 10.0f);
  // The target is level with the player but 500 units to the right, so the line between them runs
  // straight along the canvas's x axis.
  target->SetPosition(camera->GetNode().Forward() * 10.0f + camera->GetNode().Right() * 500.0f);

  engine::Node* node = Widget("Arrow");
  // The frame is 600 wide, so a line going right from the centre leaves it at x = 300 and y = 0,
  // the position expected below.
  engine::RectTransform::Of(*node)->SetSizeDelta(engine::Vec2(600.0f, 800.0f));
  node->AddComponent<engine::Image>();
  auto* arrow = node->AddComponent<game::UIArrow>();
  arrow->player = player;
  arrow->Init(*target);
  arrow->canvas = canvas;  // no UIManager in this scene
  // Repeats the setup now that the canvas is assigned. The corner list must still hold four
  // points, not eight.
  arrow->Init(*target);
  EXPECT_EQ(arrow->points.size(), 4u);  // a second Init does not add corners
  Frames(1);
  const engine::Vec2 at = engine::RectTransform::Of(*node)->AnchoredPosition();
  EXPECT_NEAR(at.x, 300.0f, 1.0f);
  EXPECT_NEAR(at.y, 0.0f, 1.0f);
  // The tip (downward axis) points right, away from the player.
  const engine::Vec3 tip = node->LocalRotation() * engine::Vec3(0.0f, -1.0f, 0.0f);
  EXPECT_NEAR(tip.x, 1.0f, 1e-3f);
}

}  // namespace
