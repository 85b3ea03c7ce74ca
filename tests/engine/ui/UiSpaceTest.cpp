/*
 * Checks the conversions between screen, canvas, widget and world points against positions worked
 * out by hand. The parameterized tests run the same assertions for an overlay canvas and for
 * canvases seen through orthographic and perspective cameras, since the results must not depend on
 * the mode. The remaining tests use a fixed 1080 x 1920 screen to pin down exact numbers for world
 * points, bounds, edges and canvas placement. Screen points start at the lower left, while canvas
 * points start at the screen's centre.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSpace.h"

namespace {

using namespace engine;
using uitest::UiTestScene;

// In pixels or canvas units, wide enough for the float error of going through a turned camera and
// back.
constexpr float kTol = 2e-2f;

void ExpectVec(const Vec2& actual, const Vec2& expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// Joins two settings into one choice: how the canvas is rendered and, for a camera canvas, which
// projection the camera uses.
enum class Mode { Overlay, OrthoCamera, PerspectiveCamera };

struct SpaceCase {
  const char* name;
  Mode mode;
  int width, height;
};

// A canvas in each mode with a turned, scaled widget on it; every conversion
// must come back to where it started.
// Test names show the case by its name.
void PrintTo(const SpaceCase& c, std::ostream* os) {
  *os << c.name;
}

class UiSpaceTest : public ::testing::TestWithParam<SpaceCase> {
 protected:
  // Builds the canvas for the chosen mode, then the widget. No frame runs before the tests ask for
  // conversions, so these have to work from the settings as they stand.
  void SetUp() override {
    const SpaceCase c = GetParam();
    ui = std::make_unique<UiTestScene>(c.width, c.height);
    if (c.mode != Mode::Overlay) {
      Node* camNode = ui->engine.GetScene().CreateRoot("UICamera");
      // The camera is moved and turned, so a conversion that forgot its pose would not give the
      // expected points.
      camNode->SetPosition(Vec3(3.0f, 7.0f, -20.0f));
      camNode->SetEulerAngles(Vec3(10.0f, 25.0f, 0.0f));
      camera = camNode->AddComponent<Camera>();
      camera->orthographic = c.mode == Mode::OrthoCamera;
      ui->canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
      ui->canvas->worldCamera = camera;
      ui->canvas->planeDistance = 50.0f;
    }
    widget = ui->Widget(ui->canvasNode, "Widget", Vec2(100.0f, 200.0f), Vec2(120.0f, 60.0f));
    widget->SetLocalEulerAngles(Vec3(0.0f, 0.0f, 30.0f));
    widget->SetLocalScale(Vec3(2.0f));
    rect = RectTransform::Of(*widget);
  }
  std::unique_ptr<UiTestScene> ui;
  Camera* camera = nullptr;
  Node* widget = nullptr;
  RectTransform* rect = nullptr;
};

TEST_P(UiSpaceTest, ScreenToLocalAndBack) {
  // The widget's centre, its upper right corner, a point on its left edge and one far outside,
  // since conversion must also work beyond the rectangle.
  for (const Vec2 local :
       {Vec2(0.0f), Vec2(60.0f, 30.0f), Vec2(-60.0f, 12.5f), Vec2(300.0f, -80.0f)}) {
    const Vec2 screen = UiSpace::LocalToScreenPoint(*rect, local);
    const std::optional<Vec2> back = UiSpace::ScreenToLocalPoint(*rect, screen);
    // Stops the test here when there is no result, because the next line reads the optional's
    // value.
    ASSERT_TRUE(back.has_value());
    ExpectVec(*back, local);
  }
}

TEST_P(UiSpaceTest, CanvasSpaceIsCentredOnTheScreenInCanvasUnits) {
  const SpaceCase c = GetParam();
  const float scale = ui->canvas->ScaleFactor();
  const Vec2 screenCentre(c.width * 0.5f, c.height * 0.5f);
  ExpectVec(*UiSpace::ScreenToCanvasPoint(*ui->canvas, screenCentre), Vec2(0.0f));
  // The screen's lower left corner lies half a screen left of and below the canvas origin, divided
  // by the scale to turn pixels into canvas units.
  ExpectVec(*UiSpace::ScreenToCanvasPoint(*ui->canvas, Vec2(0.0f)), -screenCentre / scale);
  // The first point is above the top of the 960 and 1280 tall screens, so the conversion must
  // carry on past the edge instead of clamping.
  for (const Vec2 p : {Vec2(10.0f, 1900.0f), Vec2(c.width - 1.0f, 3.0f)}) {
    const Vec2 canvasPoint = *UiSpace::ScreenToCanvasPoint(*ui->canvas, p);
    ExpectVec(canvasPoint, (p - screenCentre) / scale);
    ExpectVec(UiSpace::CanvasToScreenPoint(*ui->canvas, canvasPoint), p);
  }
}

// The widget's own centre is its anchored position from the canvas centre.
TEST_P(UiSpaceTest, WidgetPivotLandsWhereItsAnchoredPositionSays) {
  const SpaceCase c = GetParam();
  const float scale = ui->canvas->ScaleFactor();
  // The anchored position is in canvas units and needs the scale to become pixels. With a scale of
  // 1 on a 1080 x 1920 screen this gives (640, 1160).
  const Vec2 expected = Vec2(c.width * 0.5f, c.height * 0.5f) + Vec2(100.0f, 200.0f) * scale;
  // Local (0, 0) is the pivot, which the widget's turn and scaling leave in place.
  ExpectVec(UiSpace::LocalToScreenPoint(*rect, Vec2(0.0f)), expected);
  EXPECT_TRUE(UiSpace::ContainsScreenPoint(*rect, expected));
  // Turned 30 degrees and doubled, the 120 x 60 rectangle reaches (43, -25) of
  // its own units at 100 canvas units to the right, but (87, -50) at 200.
  EXPECT_TRUE(UiSpace::ContainsScreenPoint(*rect, expected + Vec2(100.0f * scale, 0.0f)));
  EXPECT_FALSE(UiSpace::ContainsScreenPoint(*rect, expected + Vec2(200.0f * scale, 0.0f)));
}

INSTANTIATE_TEST_SUITE_P(Modes, UiSpaceTest,
                         ::testing::Values(SpaceCase{"Overlay", Mode::Overlay, 1080, 1920},
                                           SpaceCase{"OverlayScaled", Mode::Overlay, 540, 960},
                                           SpaceCase{"OrthoCamera", Mode::OrthoCamera, 1080, 1920},
                                           SpaceCase{"PerspectiveCamera", Mode::PerspectiveCamera,
                                                     720, 1280}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(UiSpaceSceneTest, WorldPointOfTheSceneToCanvas) {
  UiTestScene ui(1080, 1920);
  Node* camNode = ui.engine.GetScene().CreateRoot("Main");
  camNode->SetPosition(Vec3(0.0f, 0.0f, -10.0f));
  Camera* main = camNode->AddComponent<Camera>();
  main->orthographic = true;
  // This is half the visible height, so 10 world units fill 1920 canvas units, or 192 each. World
  // y of 5 gives 960, and (-2.8125, -2.5) gives (-540, -480).
  main->orthographicSize = 5.0f;
  ExpectVec(*UiSpace::WorldToCanvasPoint(*ui.canvas, *main, Vec3(0.0f)), Vec2(0.0f));
  ExpectVec(*UiSpace::WorldToCanvasPoint(*ui.canvas, *main, Vec3(0.0f, 5.0f, 0.0f)),
            Vec2(0.0f, 960.0f));
  ExpectVec(*UiSpace::WorldToCanvasPoint(*ui.canvas, *main, Vec3(-2.8125f, -2.5f, 0.0f)),
            Vec2(-540.0f, -480.0f));
}

TEST(UiSpaceSceneTest, RectToScreenBoundsATurnedWidget) {
  UiTestScene ui(1080, 1920);
  Node* w = ui.Widget(ui.canvasNode, "W", Vec2(0.0f), Vec2(100.0f, 20.0f));
  // A quarter turn swaps the sides: 100 x 20 becomes 20 wide and 100 tall. Around the centre (540,
  // 960) the box then starts at (540 - 10, 960 - 50) = (530, 910).
  w->SetLocalEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
  const Rect box = UiSpace::RectToScreen(*RectTransform::Of(*w));
  EXPECT_NEAR(box.x, 530.0f, kTol);
  EXPECT_NEAR(box.y, 910.0f, kTol);
  EXPECT_NEAR(box.width, 20.0f, kTol);
  EXPECT_NEAR(box.height, 100.0f, kTol);
}

TEST(UiSpaceSceneTest, ContainsScreenPointEdgesAndOutside) {
  UiTestScene ui(1080, 1920);
  Node* w = ui.Widget(ui.canvasNode, "W", Vec2(0.0f), Vec2(100.0f, 20.0f));
  const auto& r = *RectTransform::Of(*w);
  // The widget covers 490 to 590 across and 950 to 970 up. Its exact corners count as inside,
  // while one pixel beyond an edge is outside.
  const struct {
    Vec2 p;
    bool inside;
  } cases[] = {{{540.0f, 960.0f}, true},  {{490.0f, 950.0f}, true},  {{590.0f, 970.0f}, true},
               {{489.0f, 960.0f}, false}, {{540.0f, 971.0f}, false}, {{0.0f, 0.0f}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(UiSpace::ContainsScreenPoint(r, c.p), c.inside) << c.p.x << "," << c.p.y;
}

// A camera canvas stands at its plane distance in front of the camera,
// facing it, whatever the camera's pose.
TEST(UiSpaceSceneTest, CameraCanvasStandsInFrontOfItsCamera) {
  UiTestScene ui(1080, 1920);
  Node* camNode = ui.engine.GetScene().CreateRoot("UICamera");
  camNode->SetPosition(Vec3(1.0f, 2.0f, 3.0f));
  // Turned 90 degrees about the y axis, the camera looks along +x. A plane distance of 10
  // therefore moves the canvas from x = 1 to x = 11 and leaves y and z as the camera's.
  camNode->SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  Camera* cam = camNode->AddComponent<Camera>();
  ui.canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  ui.canvas->worldCamera = cam;
  ui.canvas->planeDistance = 10.0f;
  // The node's position is read directly below, so a frame has to run first to place the canvas in
  // front of the camera.
  ui.engine.Frame(0.02);
  const Vec3 p = ui.canvasNode->Position();
  EXPECT_NEAR(p.x, 11.0f, 1e-3f);
  EXPECT_NEAR(p.y, 2.0f, 1e-3f);
  EXPECT_NEAR(p.z, 3.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(ui.canvasNode->Forward(), cam->GetNode().Forward()), 1.0f, 1e-5f);
  // Losing the camera falls back to an overlay.
  ui.engine.DestroyImmediate(camNode);
  // The effective mode changes at once, although renderMode still asks for a camera. The node
  // itself moves only with the next frame, to half the screen width, 540.
  EXPECT_EQ(ui.canvas->EffectiveRenderMode(), CanvasRenderMode::ScreenSpaceOverlay);
  ui.engine.Frame(0.02);
  EXPECT_NEAR(ui.canvasNode->Position().x, 540.0f, 1e-3f);
}

}  // namespace
