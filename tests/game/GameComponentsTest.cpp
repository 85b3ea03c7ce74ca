/*
 * Checks that the game's components can be placed from scene text: the registry knows their type
 * names, and the loader creates them and fills their fields. A loaded scene is then examined
 * through the manager registry, the static pool calls and the node tree. A scene with a bad field
 * value must fail to load with an error that leads to the field.
 */
#include "game/GameComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/standard/EngineComponents.h"
#include "game/common/DebugManager.h"
#include "game/common/LPoolManager.h"
#include "game/core/FuncManager.h"
#include "support/GameSceneFileTest.h"

namespace game {
namespace {

using engine::Node;

class GameComponentsTest : public testsupport::GameSceneFileTest {
 protected:
  GameComponentsTest() {
    // The scene's pools refer to these prefabs by name, so they have to be in the library before a
    // scene is loaded.
    library.AddPrefab("UIMoney", Node::CreateDetached("UIMoney"));
    library.AddPrefab("BrokenBrick", Node::CreateDetached("BrokenBrick"));
  }
};

TEST_F(GameComponentsTest, EveryGameComponentIsPlaceable) {
  for (const char* name :
       {"FuncManager", "DebugManager", "LPoolManager", "DicManager", "CurrentTime"})
    EXPECT_NE(registry.Find(name), nullptr) << name;
}

TEST_F(GameComponentsTest, AScenePlacesTheManagersAndConfiguresThePools) {
  const std::string scene = R"({
    "name": "Main",
    "nodes": [
      {"name": "UICanvas", "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"}]},
      {"name": "Managers", "components": [{"type": "FuncManager"}], "children": [
        {"name": "Debug", "components": [{"type": "DebugManager", "logEnabled": false}]},
        {"name": "Pools", "components": [{"type": "LPoolManager", "pools": [
          {"size": 3, "poolType": "ScreenUI", "templateNode": {"prefab": "UIMoney"}},
          {"templateNode": {"prefab": "BrokenBrick"}, "repeat": false}
        ]}]}
      ]}
    ]
  })";
  const engine::SceneLoadResult result = loader.LoadSceneText(scene, "Main.json");
  ASSERT_TRUE(result) << result.error;

  auto* pools = FuncManager::GetManager<LPoolManager>();
  ASSERT_NE(pools, nullptr);
  ASSERT_EQ(pools->pools.size(), 2u);
  // The second pool gives no size, so this is the default of 1; its repeat flag was set in the
  // scene.
  EXPECT_EQ(pools->pools[1].size, 1);
  EXPECT_FALSE(pools->pools[1].repeat);
  EXPECT_EQ(LPoolManager::FindPool("UIMoney")->runTimeSize(), 3);
  // The pool kind decides the parent: the ScreenUI pool hangs under the canvas, the one without a
  // kind under its manager's node.
  EXPECT_NE(engine.GetScene().Find("UICanvas/PoolUIMoney"), nullptr);
  EXPECT_NE(engine.GetScene().Find("Managers/Pools/PoolBrokenBrick"), nullptr);
  EXPECT_NE(LPoolManager::Release("BrokenBrick"), nullptr);
  EXPECT_FALSE(FuncManager::GetManager<DebugManager>()->logEnabled);
}

TEST_F(GameComponentsTest, ABadPoolKindIsRefusedWithItsPlace) {
  const std::string scene = R"({"nodes": [{"name": "Pools", "components": [
    {"type": "LPoolManager", "pools": [{"poolType": "Screen"}]}]}]})";
  const engine::SceneLoadResult result = loader.LoadSceneText(scene, "Bad.json");
  ASSERT_FALSE(result);
  // The path counts pools from 0 and ends in the field name, so a scene with many pools can be
  // corrected from the message alone.
  EXPECT_NE(result.error.find("/pools/0/poolType"), std::string::npos) << result.error;
  // ScreenUI does not occur in the scene text, which says Screen, so it can only come from the
  // message naming an accepted kind.
  EXPECT_NE(result.error.find("ScreenUI"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace game
