/*
 * Runs colour and position tweens on a widget through engine frames, checking their exact end
 * values and that destroying the widget ends a running tween.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/WidgetTweens.h"

namespace {

using namespace uitest;

TEST(WidgetTweensTest, ColourFadeAndAnchoredPositionEndExactlyAndStopWithTheWidget) {
  UiTestScene scene;
  Node* panel = scene.Widget(scene.canvasNode, "Panel", Vec2(0, 0), Vec2(100, 100));
  auto* image = panel->GetComponent<Image>();
  auto& rect = RectTransform::Require(*panel);
  WidgetTweens::Color(*image, Color(1, 0, 0, 1), 0.2f);
  WidgetTweens::AnchorPosX(rect, 300.0f, 0.2f);
  EXPECT_TRUE(TweenEngine::Instance().IsTweening(*panel));
  // Fifteen frames of 1/60 s make 0.25 s, past the 0.2 s tweens, so the exact comparisons below
  // see end values.
  for (int i = 0; i < 15; ++i) scene.engine.Frame(1.0 / 60.0);
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(300, 0));

  auto fade = WidgetTweens::Fade(*image, 0.0f, 1.0f);
  scene.engine.Frame(0.1);
  // Only 0.1 s of the 1 s fade has run, so it cannot have ended by completing.
  scene.engine.Destroy(panel);
  scene.engine.Frame(0.1);
  EXPECT_FALSE(fade.IsActive()) << "a tween of a destroyed widget stops";
  scene.engine.Frame(0.1);
}

}  // namespace
