/*
 * Checks when a full-screen transition effect becomes part of the drawn frame and with what
 * strength. The fixture puts one effect in the scene; a test changes its settings, then calls
 * Drawn, which runs a frame and returns what the render service recorded. A change made after
 * Drawn needs another call to be seen.
 */
#include "engine/render/TransitionEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/render/RenderService.h"
#include "support/StandardTestEngine.h"

namespace {

class TransitionEffectTest : public ::testing::Test {
 protected:
  TransitionEffectTest() {
    auto node = engine::Node::CreateDetached("Transition");
    effect = node->AddComponent<engine::TransitionEffect>();
    root = engine.GetScene().AddRoot(std::move(node));
  }
  const engine::RenderFrame& Drawn() {
    engine.Frame(0.02);
    return engine.Service<engine::RenderService>().LastFrame();
  }
  testsupport::StandardTestEngine engine;
  engine::TransitionEffect* effect = nullptr;
  engine::Node* root = nullptr;
};

TEST_F(TransitionEffectTest, TheFramePublishesTheEffectOnlyWhileItShows) {
  struct Case {
    float factor;
    bool published;
    float drawn;
  };
  // Factors above 1 are drawn as 1, while zero, negative and NaN factors publish nothing at all.
  const Case cases[] = {
      {0.0f, false, 0.0f},  {0.25f, true, 0.25f},
      {1.0f, true, 1.0f},   {3.0f, true, 1.0f},
      {-1.0f, false, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    effect->factor = c.factor;
    effect->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::RenderFrame& frame = Drawn();
    // Asserted rather than expected, since reading element 0 of an empty list would be undefined.
    ASSERT_EQ(frame.screenEffects.size(), c.published ? 1u : 0u);
    if (!c.published) continue;
    EXPECT_EQ(frame.screenEffects[0].factor, c.drawn);
    EXPECT_EQ(frame.screenEffects[0].color, effect->color);
  }
}

TEST_F(TransitionEffectTest, AHiddenOrDisabledEffectIsNotDrawn) {
  effect->factor = 1.0f;
  EXPECT_EQ(Drawn().screenEffects.size(), 1u);
  effect->SetEnabled(false);
  EXPECT_TRUE(Drawn().screenEffects.empty());
  // Enabled again first, so that only the inactive node can be what hides the effect.
  effect->SetEnabled(true);
  root->SetActive(false);
  EXPECT_TRUE(Drawn().screenEffects.empty());
}

}  // namespace
