#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

struct ScaleCase {
  int width;
  int height;
  float match;
  float factor;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScaleCase> {};

// The canvas covers the screen whatever its size: the rectangle is the screen
// in canvas units, and a widget pinned to the top-right corner sits on the
// screen's top-right pixel.
TEST_P(CanvasScalerTest, CanvasCoversTheScreen) {
  const ScaleCase c = GetParam();
  UiTestScene ui(c.width, c.height);
  ui.scaler->matchWidthOrHeight = c.match;
  EXPECT_NEAR(ui.canvas->ScaleFactor(), c.factor, 1e-4f);

  const Rect rect = RectTransform::Of(*ui.canvasNode)->GetRect();
  EXPECT_NEAR(rect.width, c.width / c.factor, 1e-2f);
  EXPECT_NEAR(rect.height, c.height / c.factor, 1e-2f);

  Node* corner = ui.Widget(ui.canvasNode, "Corner", Vec2(0.0f), Vec2(10.0f));
  auto& cornerRect = *RectTransform::Of(*corner);
  cornerRect.SetAnchors(Vec2(1.0f), Vec2(1.0f));
  cornerRect.SetPivot(Vec2(1.0f));
  const Vec3 world = corner->Position();
  EXPECT_NEAR(world.x, static_cast<float>(c.width), 1e-2f);
  EXPECT_NEAR(world.y, static_cast<float>(c.height), 1e-2f);
  EXPECT_NEAR(corner->LossyScale().x, c.factor, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    ReferencePortrait, CanvasScalerTest,
    ::testing::Values(ScaleCase{1080, 1920, 0.0f, 1.0f}, ScaleCase{1080, 1920, 1.0f, 1.0f},
                      ScaleCase{540, 960, 0.0f, 0.5f}, ScaleCase{1440, 2560, 1.0f, 4.0f / 3.0f},
                      // A taller phone: width rules at 0, height at 1.
                      ScaleCase{1080, 2400, 0.0f, 1.0f}, ScaleCase{1080, 2400, 1.0f, 1.25f},
                      // Half way blends in log space: sqrt(1.15 * 1.4).
                      ScaleCase{1242, 2688, 0.5f, 1.2688578f},
                      // A landscape window.
                      ScaleCase{2160, 1920, 0.0f, 2.0f}, ScaleCase{2160, 1920, 1.0f, 1.0f}));

TEST(CanvasScalerEdgeTest, BadSettingsKeepOnePixelPerUnit) {
  UiTestScene ui(720, 1280);
  ui.scaler->referenceResolution = Vec2(0.0f, 1920.0f);
  EXPECT_EQ(ui.canvas->ScaleFactor(), 1.0f);
  ui.scaler->referenceResolution = Vec2(1080.0f, 1920.0f);
  ui.scaler->matchWidthOrHeight = 7.0f;  // read as 1
  EXPECT_NEAR(ui.canvas->ScaleFactor(), 1280.0f / 1920.0f, 1e-5f);
  ui.scaler->SetEnabled(false);
  EXPECT_EQ(ui.canvas->ScaleFactor(), 1.0f);
}

// A screen that changes size (a window resized) re-lays the canvas and keeps
// anchored widgets on their anchors.
TEST(CanvasScalerEdgeTest, ScreenResizeMovesAnchoredWidgets) {
  UiTestScene ui(1080, 1920);
  Node* topBar = ui.Widget(ui.canvasNode, "Top", Vec2(0.0f, -50.0f), Vec2(100.0f));
  RectTransform::Of(*topBar)->SetAnchors(Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
  EXPECT_NEAR(topBar->Position().y, 1870.0f, 1e-3f);
  ui.engine.screen = Screen{540, 1200};
  ui.engine.Frame(0.02);
  EXPECT_NEAR(topBar->Position().x, 270.0f, 1e-3f);
  EXPECT_NEAR(topBar->Position().y, 1200.0f - 50.0f * 0.5f, 1e-3f);
  EXPECT_EQ(RectTransform::Of(*topBar)->AnchoredPosition(), Vec2(0.0f, -50.0f));
}

// A canvas kept to a portrait shape covers a full-height column in the middle
// of a wider screen, with its widgets placed in it; a screen as narrow or
// narrower is covered whole.
TEST(CanvasScalerEdgeTest, AWideScreenKeepsTheCanvasInAPortraitColumn) {
  struct Case {
    int width, height;
    float left, columnWidth;
  };
  for (const Case c : {Case{1920, 1080, 656.25f, 607.5f}, Case{1000, 1000, 218.75f, 562.5f},
                       Case{540, 960, 0.0f, 540.0f}, Case{1080, 2400, 0.0f, 1080.0f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    UiTestScene ui(c.width, c.height);
    ui.canvas->widestAspect = 0.5625f;
    ui.scaler->matchWidthOrHeight = 0.0f;
    const ViewRect r = ui.canvas->PixelRect();
    EXPECT_NEAR(r.x, c.left, 1e-2f);
    EXPECT_NEAR(r.width, c.columnWidth, 1e-2f);
    EXPECT_NEAR(r.height, static_cast<float>(c.height), 1e-2f);
    // Width rules: the column is always the reference's 1080 units wide.
    ui.engine.Frame(0.02);
    EXPECT_NEAR(RectTransform::Of(*ui.canvasNode)->GetRect().width, 1080.0f, 1e-2f);
    Node* corner = ui.Widget(ui.canvasNode, "Corner", Vec2(0.0f), Vec2(10.0f));
    auto& cornerRect = *RectTransform::Of(*corner);
    cornerRect.SetAnchors(Vec2(1.0f), Vec2(1.0f));
    cornerRect.SetPivot(Vec2(1.0f));
    EXPECT_NEAR(corner->Position().x, c.left + c.columnWidth, 1e-2f);
    EXPECT_NEAR(corner->Position().y, static_cast<float>(c.height), 1e-2f);
  }
}

}  // namespace
