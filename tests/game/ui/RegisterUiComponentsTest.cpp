/*
 * Loads a scene from JSON text and checks that the values and references named there reach the
 * live components, then checks how screen points map onto the canvas. A reference is written as a
 * path of node names from the root, such as UI/Success/AD, and ends up as the component on that
 * node. Once loaded, panels are reached through UIManager::GetPanel or through their own Instance.
 */
#include "game/ui/RegisterUiComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/standard/EngineComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UILevelTimeSlider.h"
#include "game/ui/UIManager.h"
#include "support/GameSceneFileTest.h"

namespace {

class RegisterUiComponentsTest : public testsupport::GameSceneFileTest {};

TEST_F(RegisterUiComponentsTest, ASceneConfiguresPanelsAndPropPricesByTheirFieldNames) {
  // UIManager names UI/Title before that child appears in the text, so references can only be
  // resolved once the nodes they point to exist. Prop prices are nested objects, keyed by the
  // model's field name and then by Cost.
  const std::string scene = R"({
    "name": "Main",
    "nodes": [
      {"name": "UI", "components": [{"type": "Canvas"}, {"type": "UIManager", "levelNumText": "UI/Title"}],
       "children": [
        {"name": "Title", "components": [{"type": "Text"}]},
        {"name": "Success", "components": [{"type": "UILevelSuccess", "nextLevelBtn": "UI/Success/Next",
            "nextLevelADBtn": "UI/Success/AD", "levelTitleText": "UI/Success/Title",
            "earnMoneyText": "UI/Success/Money"}],
         "children": [
          {"name": "Next", "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "AD", "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "Title", "components": [{"type": "Text"}]},
          {"name": "Money", "components": [{"type": "Text"}]}
        ]},
        {"name": "Time", "components": [{"type": "Slider"}, {"type": "UILevelTimeSlider", "totalValue": 40,
            "emojis": ["UI/Time/A"]}], "children": [{"name": "A"}]}
      ]},
      {"name": "HUD", "components": [{"type": "UILevelPanel", "nextLevelModel": {"Cost": 75},
          "undoModel": {"Cost": 30}, "addModel": {"Cost": 10}}]}
    ]
  })";
  const engine::SceneLoadResult result = loader.LoadSceneText(scene, "Main.json");
  // Everything below reads objects the loader made, so a failed load ends the test here and prints
  // the loader's own message.
  ASSERT_TRUE(result) << result.error;
  ASSERT_NE(game::UIManager::Instance(), nullptr);
  EXPECT_EQ(game::UIManager::Instance()->levelNumText->GetNode().Name(), "Title");
  auto* success = game::UIManager::GetPanel<game::UILevelSuccess>();
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->nextLevelADBtn->GetNode().Name(), "AD");
  auto* time = game::UIManager::GetPanel<game::UILevelTimeSlider>();
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->totalValue, 40.0f);
  // A JSON array of paths fills a list of references, here with the single node A.
  EXPECT_EQ(time->emojis.size(), 1u);
  ASSERT_NE(game::UILevelPanel::Instance(), nullptr);
  EXPECT_EQ(game::UILevelPanel::Instance()->nextLevelModel.Cost, 75);
  EXPECT_EQ(game::UILevelPanel::Instance()->addModel.Cost, 10);
}

TEST_F(RegisterUiComponentsTest, ScreenPointsMapToTheOverlayCanvasAroundItsMiddle) {
  auto root = engine::Node::CreateDetached("UI");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<game::UIManager>();
  engine.GetScene().AddRoot(std::move(root));
  // The mapping moves the origin to the middle of a 1080 by 1920 screen: (540, 960) becomes (0,
  // 0), and (1080, 1920) becomes (540, 960). The z of 7 must have no influence on the result.
  const engine::Vec2 middle = game::UIManager::ScreenToRectPos(engine::Vec3(540, 960, 7));
  EXPECT_NEAR(middle.x, 0.0f, 1e-3f);
  EXPECT_NEAR(middle.y, 0.0f, 1e-3f);
  const engine::Vec2 corner = game::UIManager::ScreenToRectPos(engine::Vec3(1080, 1920, 0));
  EXPECT_NEAR(corner.x, 540.0f, 1e-3f);
  EXPECT_NEAR(corner.y, 960.0f, 1e-3f);
}

}  // namespace
