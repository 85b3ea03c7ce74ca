/*
 * Loads level text through the scene loader and checks that each named field reaches its
 * component. The fixture first puts materials into the library under the names the text uses, and
 * the loader then turns names into enums, colours, materials and links between nodes. One test
 * reads back a full scene, the other expects a wrong enum name to stop the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/standard/EngineComponents.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/flow/GameManager.h"
#include "game/plug/Phone.h"
#include "game/plug/PlugCtrl.h"
#include "game/plug/PlugLine.h"
#include "game/plug/PlugSocket.h"
#include "game/plug/SkinManager.h"
#include "support/GameSceneFileTest.h"

// Level templates configure the plug components by the fields' own names.

namespace {

// The constructor's materials carry only a name, which is all the tests compare.
class PlugFieldsFileTest : public testsupport::GameSceneFileTest {
 protected:
  PlugFieldsFileTest() {
    for (const char* name : {"PlugOn", "PlugBase", "TwoHole", "ThreeHole", "FourHole"}) {
      auto material = std::make_shared<engine::Material>();
      material->name = name;
      library.Add<engine::Material>(name, material);
    }
  }
  // gameState is static and outlives the fixture, so it is put back to Ready for whichever test
  // runs next.
  ~PlugFieldsFileTest() override { game::GameManager::gameState = game::GameState::Ready; }
};

TEST_F(PlugFieldsFileTest, ASceneConfiguresPlugsSocketsDevicesAndTheSkinByName) {
  // The skin node comes first because the socket takes its hole material from the skin when it is
  // created. Colours appear in both accepted forms, a hex string and a list of four numbers. The
  // slider is named by a path, Phone/Bar, while the equipment is named by its node alone.
  const std::string scene = R"({
    "name": "Level",
    "nodes": [
      {"name": "Skin", "components": [{"type": "SkinManager", "switchColor": "PlugOn",
        "initColor": "PlugBase", "turnOnColor": "#00FF00", "errorColor": [1, 0, 0, 0.7],
        "TwoHole": "TwoHole", "ThreeHole": "ThreeHole", "FourHole": "FourHole"}]},
      {"name": "Phone", "components": [{"type": "Phone", "slider": "Phone/Bar", "speed": 2,
        "minPower": 0.25, "fullPower": "#33CC55"}],
       "children": [{"name": "Bar", "components": [{"type": "Image"}]}]},
      {"name": "Socket", "components": [{"type": "BoxCollider"}, {"type": "PlugSocket",
        "holeType": "Three"}], "children": [{"name": "Hole", "components": [{"type": "MeshRenderer"}]}]},
      {"name": "Strip", "components": [{"type": "PlugCtrl", "equipment": "Phone",
        "holeType": "Four", "plugType": "PowerStrip", "selfPlugSocketHoleType": "Two",
        "tapTime": 0.2, "offsetY": 0.4, "offsetZ": 2, "height": 0.6, "moveSpeed": 12,
        "turnSeed": 0.3}],
       "children": [{"name": "Line", "components": [{"type": "LineRenderer"},
         {"type": "PlugLine", "pointCount": 20}]}]}
    ]
  })";
  const engine::SceneLoadResult result = loader.LoadSceneText(scene, "Level.json");
  // Stops here with the loader's message if the text was refused; the front() calls below need a
  // component of each type to exist.
  ASSERT_TRUE(result) << result.error;

  auto& root = engine.GetScene();
  const auto* plug = root.FindComponents<game::PlugCtrl>().front();
  EXPECT_EQ(plug->holeType, game::HoleType::Four);
  EXPECT_EQ(plug->plugType, game::PlugType::PowerStrip);
  EXPECT_EQ(plug->selfPlugSocketHoleType, game::HoleType::Two);
  EXPECT_FLOAT_EQ(plug->tapTime, 0.2f);
  EXPECT_FLOAT_EQ(plug->offsetY, 0.4f);
  EXPECT_FLOAT_EQ(plug->offsetZ, 2.0f);
  EXPECT_FLOAT_EQ(plug->height, 0.6f);
  EXPECT_FLOAT_EQ(plug->moveSpeed, 12.0f);
  EXPECT_FLOAT_EQ(plug->turnSeed, 0.3f);
  auto* phone = root.FindComponents<game::Phone>().front();
  // The text names a node, but the field ends up holding that node's Phone component.
  EXPECT_EQ(plug->equipment.Get(), phone);
  EXPECT_NE(phone->slider.Get(), nullptr);
  EXPECT_FLOAT_EQ(phone->speed, 2.0f);
  EXPECT_FLOAT_EQ(phone->minPower, 0.25f);
  EXPECT_FLOAT_EQ(root.FindComponents<game::PlugLine>().front()->pointCount, 20.0f);

  auto* socket = root.FindComponents<game::PlugSocket>().front();
  EXPECT_EQ(socket->holeType, game::HoleType::Three);
  auto* skin = game::SkinManager::Instance();
  // The skin is reached through its static instance, so this also shows that loading the scene
  // registered it. The lines below dereference it, hence the ASSERT.
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->switchColor->name, "PlugOn");
  EXPECT_EQ(skin->errorColor, engine::Color(1, 0, 0, 0.7f));
  // Created after the skin, the socket shows its layout with the skin's material.
  EXPECT_EQ(socket->hole->GetComponent<engine::MeshRenderer>()->sharedMaterial->name, "ThreeHole");
}

// A layout name that matches nothing fails the whole load instead of quietly leaving the socket on
// a default layout.
TEST_F(PlugFieldsFileTest, AMisspelledLayoutIsRefusedWithTheNamesItCouldBe) {
  const std::string scene = R"({"name": "Level", "nodes": [{"name": "Socket",
    "components": [{"type": "PlugSocket", "holeType": "Tree"}]}]})";
  const engine::SceneLoadResult result = loader.LoadSceneText(scene, "Level.json");
  ASSERT_FALSE(result);
  // Looks for part of the message only, so the wording around the list of accepted names can
  // change freely.
  EXPECT_NE(result.error.find("expected one of Two, Three, Four"), std::string::npos)
      << result.error;
}

}  // namespace
