/*
 * Checks that the rainbow panel keeps its particle bursts stopped at start-up, plays them when a
 * RainBow record arrives on the event bus and stops them again on rainBowStop.
 */
#include "game/ui/UIRainBowPanel.h"

#include <gtest/gtest.h>

#include "engine/events/EventBus.h"
#include "engine/render/ParticleSystem.h"
#include "support/StandardTestEngine.h"

namespace {

TEST(UIRainBowPanelTest, StartsStoppedAndPlaysEveryBurstOnEachWin) {
  testsupport::StandardTestEngine engine;
  auto root = engine::Node::CreateDetached("RainBow");
  auto* panel = root->AddComponent<game::UIRainBowPanel>();
  std::vector<engine::ParticleSystem*> bursts;
  for (const char* name : {"Left", "Right"}) {
    auto* burst = root->CreateChild(name)->AddComponent<engine::ParticleSystem>();
    // Set to play by themselves, so finding them stopped after the first frame proves that the
    // panel stopped them.
    burst->main.playOnAwake = true;
    bursts.push_back(burst);
    panel->rainPartics.emplace_back(burst);
  }
  engine.GetScene().AddRoot(std::move(root));
  engine.Frame(0.02);
  for (auto* burst : bursts) EXPECT_FALSE(burst->IsPlaying());
  game::RainBow win;
  engine::EventBus::Current().Send(win);
  for (auto* burst : bursts) EXPECT_TRUE(burst->IsPlaying());
  panel->rainBowStop();
  for (auto* burst : bursts) EXPECT_FALSE(burst->IsPlaying());
}

}  // namespace
