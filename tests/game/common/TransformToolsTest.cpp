/*
 * Checks the conversion of world points to interface coordinates, the move of a world node into
 * the interface, and a plain angle helper. The fixture's camera and canvas have round sizes so
 * that expected values can be worked out by hand. The interface root can be replaced through a
 * static provider, which is shared by all tests and has to be cleared after use.
 */
#include "game/common/TransformTools.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/common/NameCode.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Engine;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

void ExpectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f);
  EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

// A 1080 x 1920 screen seen by an orthographic main camera at the origin looking
// along +z, five units from the middle to the top edge (960 pixels), and an
// overlay canvas without scaler, so the interface root measures 1080 x 1920.
class TransformToolsTest : public ::testing::Test {
 protected:
  TransformToolsTest() {
    Node* cameraNode = engine.GetScene().CreateRoot("Main Camera");
    cameraNode->SetTag("MainCamera");
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // 960 pixels / 5 units = 192 pixels per world unit, the factor behind the expected positions
    // below.
    camera->orthographicSize = 5.0f;
    canvas = engine.GetScene().CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // The provider is static and may hold a pointer into this test's scene, so it must not survive
  // the engine.
  ~TransformToolsTest() override { TransformTools::SetUiRootProvider({}); }

  testsupport::StandardTestEngine engine;
  Node* canvas = nullptr;
};

TEST_F(TransformToolsTest, WorldPosToUguiMeasuresFromTheMiddleInCanvasUnits) {
  ExpectNear(TransformTools::WorldPosToUgui(engine, Vec3(0, 0, 10)), Vec2(0, 0));
  // 2.5 units up is 480 pixels above the middle; 1 unit right is 192 pixels.
  ExpectNear(TransformTools::WorldPosToUgui(engine, Vec3(1, 2.5f, 10)), Vec2(192, 480));

  // A root half the screen's size halves the answer.
  Node* half = engine.GetScene().CreateRoot("HalfRoot");
  auto* rect = half->AddComponent<engine::RectTransform>();
  // 540 / 1080 and 960 / 1920 are both 0.5, so (192, 480) becomes (96, 240).
  rect->SetSizeDelta(Vec2(540, 960));
  TransformTools::SetUiRootProvider([rect] { return rect; });
  ExpectNear(TransformTools::WorldPosToUgui(engine, Vec3(1, 2.5f, 10)), Vec2(96, 240));
  // With an empty provider the root is found in the scene again, on the fixture's canvas.
  TransformTools::SetUiRootProvider({});
  EXPECT_EQ(TransformTools::UiRoot(engine), engine::RectTransform::Of(*canvas));
}

TEST_F(TransformToolsTest, ConvertToRectTransformMovesTheNodeIntoTheInterface) {
  Node* coin = engine.GetScene().CreateRoot("Coin");
  coin->SetPosition(Vec3(1, 2.5f, 10));
  engine::LogCapture log;
  // Scale and rotation are left out: the log shows them as zeros, yet the node ends with scale 100
  // and a fixed tilt. The (7, 7) does not show in the result either, as the anchored position is
  // the projected world point.
  TransformTools::ConvertToRectTransform(*coin, Vec2(7, 7));
  EXPECT_TRUE(log.Contains("scale:(0, 0, 0)"));
  EXPECT_TRUE(log.Contains("rotation:(0, 0, 0)"));
  EXPECT_EQ(coin->Parent(), canvas);
  EXPECT_EQ(coin->Layer(), NameCode::LayerUI);
  EXPECT_EQ(coin->LocalScale(), Vec3(100.0f));
  const Vec3 euler = engine::EulerFromQuat(coin->Rotation());
  EXPECT_NEAR(euler.x, 33.0f, 1e-2f);
  EXPECT_NEAR(euler.y, 142.0f, 1e-2f);
  // Euler angles are read back as positive values, so -19 degrees appears as 341.
  EXPECT_NEAR(euler.z, 360.0f - 19.0f, 1e-2f);
  const auto* rect = engine::RectTransform::Of(*coin);
  ASSERT_NE(rect, nullptr);
  ExpectNear(rect->AnchoredPosition(), Vec2(192, 480));

  Node* other = engine.GetScene().CreateRoot("Other");
  // Values that are passed replace the defaults.
  TransformTools::ConvertToRectTransform(*other, Vec2(0), Vec3(2, 2, 2), Vec3(0, 90, 0));
  EXPECT_EQ(other->LocalScale(), Vec3(2.0f));
  EXPECT_NEAR(other->EulerAngles().y, 90.0f, 1e-2f);
}

TEST(TransformToolsAngleTest, CalculaAngleCountsFromPlusY) {
  // Angles grow counterclockwise from +y, so the left is 90 and the right -90. The range is not
  // centred on zero: (1, -1) gives 225, not the equivalent -135, while (1, 1) gives -45.
  const struct {
    float x, y, degrees;
  } cases[] = {{0, 1, 0}, {1, 0, -90}, {-1, 0, 90}, {0, -1, 180}, {1, -1, 225}, {1, 1, -45}};
  for (const auto& c : cases)
    EXPECT_NEAR(TransformTools::CalculaAngle(c.x, c.y), c.degrees, 1e-4f) << c.x << "," << c.y;
}

}  // namespace
}  // namespace game
