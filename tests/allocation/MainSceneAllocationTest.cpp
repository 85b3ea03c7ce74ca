// The game's own main scene, every manager live: once a level has settled, its
// frames must not touch the heap, on the first level and on the largest one
// (the most plugs, cables and labels). The first level shows the guide hand,
// whose loop starts new tweens every round: their blocks come back from the
// tween pool, so a round costs the heap nothing once the first has run.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/standard/StandardEngine.h"
#include "game/flow/GameManager.h"
#include "game/guide/GuideHand.h"
#include "game/guide/GuideManager.h"
#include "game/levels/LevelManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::size_t CountNodes(const engine::Node& node) {
  std::size_t count = 1;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) count += CountNodes(*node.GetChild(i));
  return count;
}

// The normal level whose template holds the most nodes (1-based).
int LargestLevel(const game::LevelManager& levels) {
  int largest = 1;
  std::size_t most = 0;
  for (std::size_t i = 0; i < levels.levels.size(); ++i) {
    const engine::Node* level = levels.levels[i].Get();
    const std::size_t nodes = level ? CountNodes(*level) : 0;
    if (nodes > most) {
      most = nodes;
      largest = static_cast<int>(i) + 1;
    }
  }
  return largest;
}

TEST(MainSceneAllocationTest, ASettledLevelOfTheGameAllocatesNothing) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  engine.log.SetEnabled(false);
  const std::filesystem::path content(PLUGS_CONTENT_DIR);
  std::string error;
  ASSERT_TRUE(app::GameContent::Load(engine, content, content / "scenes" / "main.json", error))
      << error;
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  game::LevelManager* levels = game::LevelManager::Instance();
  ASSERT_NE(levels, nullptr);
  const int largest = LargestLevel(*levels);
  constexpr int kFirst = 1;
  ASSERT_NE(largest, kFirst) << "the first level should be a small one";

  for (const int level : {kFirst, largest}) {
    SCOPED_TRACE("level " + std::to_string(level));
    levels->LoadLevel(level);
    // Ten seconds: the camera has framed the level, every start-up tween is over
    // and the guide hand has pointed a few rounds.
    for (int i = 0; i < 600; ++i) engine.Frame(kFrame);
    ASSERT_EQ(game::GameManager::gameState, game::GameState::Playing);
    if (level == kFirst) {
      const game::GuideManager* guide = game::GuideManager::Instance();
      const game::GuideHand* hand = guide ? guide->guidHand.Get() : nullptr;
      ASSERT_TRUE(hand && hand->GetNode().ActiveInHierarchy()) << "the guide hand should point";
    }
    const long before = alloctest::AllocationCount();
    // Six seconds: more than one round of the hand's loop.
    for (int i = 0; i < 360; ++i) engine.Frame(kFrame);
    EXPECT_EQ(alloctest::AllocationCount() - before, 0) << "heap allocations in 360 settled frames";
  }
}

}  // namespace
