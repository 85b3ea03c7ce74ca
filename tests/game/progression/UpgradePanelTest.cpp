// The sliding upgrade panel: out of sight at the start and after a hide on
// every screen size, not only at the canvas's reference size, and fully in
// after a show.

#include <gtest/gtest.h>

#include <string>

#include "../../engine/ui/UiTestScene.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/demo/UpgradePanel.h"

namespace game {
namespace {

struct ScreenCase {
  const char* name;
  int width;
  int height;
};

// A panel stretched over an overlay canvas scaled from 1080 x 1920.
struct PanelScene : uitest::UiTestScene {
  PanelScene(int width, int height) : UiTestScene(width, height) {
    engine::Node* node = canvasNode->CreateChild("UpgradePanel");
    rect = &engine::RectTransform::Require(*node);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    Widget(node, "Window", {0, 0}, {880, 900});
    panel = node->AddComponent<UpgradePanel>();
    engine.Frame(0.02);
  }
  // Whether no part of the panel lies on the canvas.
  bool OutOfSight() const { return rect->AnchoredPosition().x <= -rect->Size().x + 0.5f; }
  void Seconds(double seconds) {
    for (double t = 0.0; t < seconds; t += 0.02) engine.Frame(0.02);
  }

  engine::RectTransform* rect = nullptr;
  UpgradePanel* panel = nullptr;
};

TEST(UpgradePanelTest, ThePanelWaitsWhollyOffScreenAtEverySize) {
  const ScreenCase cases[] = {
      {"the reference size", 1080, 1920},
      {"half the reference size", 540, 960},
      {"a small phone", 360, 640},
      {"a wide tablet", 1536, 2048},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    PanelScene scene(c.width, c.height);
    ASSERT_GT(scene.rect->Size().x, 0.0f);
    EXPECT_TRUE(scene.OutOfSight()) << "waits at x " << scene.rect->AnchoredPosition().x
                                    << " with a width of " << scene.rect->Size().x;
    scene.panel->Show();
    scene.Seconds(1.0);
    EXPECT_NEAR(scene.rect->AnchoredPosition().x, 0.0f, 0.5f) << "shown: fully in";
    scene.panel->Hide();
    scene.Seconds(0.7);
    EXPECT_TRUE(scene.OutOfSight()) << "hidden at x " << scene.rect->AnchoredPosition().x;
  }
}

}  // namespace
}  // namespace game
