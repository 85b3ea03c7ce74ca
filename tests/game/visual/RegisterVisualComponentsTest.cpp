/*
 * Loads one scene text through the scene loader and checks that the values and references written
 * in it arrive in the game's visual components. Plain values are compared directly, while node
 * names must have become links to the loaded nodes or to components on them. Some links are not in
 * the text at all, and the components must have found those themselves.
 */
#include "game/visual/RegisterVisualComponents.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/standard/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/demo/DrawMove.h"
#include "game/visual/IK.h"
#include "game/visual/LookAtCamera.h"
#include "game/demo/ObjLookAtCamera.h"
#include "game/demo/PlayerAniCon.h"
#include "game/demo/TrailRender.h"
#include "game/visual/_AnimationEvent.h"
#include "support/GameSceneFileTest.h"

namespace {

// The engine and the loader used below come from the base fixture.
class RegisterVisualComponentsTest : public testsupport::GameSceneFileTest {};

TEST_F(RegisterVisualComponentsTest, ASceneConfiguresTheHelpersByTheirFieldNames) {
  // The IK entry names Grip before that node appears in the list, so references must resolve to
  // nodes further down. The two trail colours use different notations on purpose, a hex string and
  // a list of numbers.
  const std::string scene = R"({
    "name": "Template",
    "nodes": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Player", "tag": "Player", "components": [
        {"type": "Animator", "definition": {"clips": [{"name": "Idle"}], "states": [{"name": "Idle"}]}},
        {"type": "PlayerAniCon"}, {"type": "_AnimationEvent"},
        {"type": "IK", "weight": 0.5, "isIK": false, "leftHandFollowObj": "Grip", "rightHandFollowObj": "Grip"},
        {"type": "TrailRenderer"}, {"type": "TrailRender", "startColor": "#FF0000", "endColor": [0, 0, 1, 0.5]}]},
      {"name": "Grip"},
      {"name": "Coin", "components": [{"type": "ObjLookAtCamera", "cameraToLookAt": "Main Camera", "selectXYZ": "y"},
                                     {"type": "LookAtCamera", "reverse": true, "once": true, "distance": 4}]},
      {"name": "Guide", "components": [{"type": "DrawMove", "moveSpeed": 1.5, "isPingPong": true}],
       "children": [{"name": "Hand"}, {"name": "Pos"}]}
    ]
  })";
  const engine::SceneLoadResult result = loader.LoadSceneText(scene, "Template.json");
  ASSERT_TRUE(result) << result.error;
  engine::Scene& s = engine.GetScene();

  engine::Node* player = s.Find("Player");
  ASSERT_NE(player, nullptr);
  // The scene gives PlayerAniCon no animator, so a match shows it picked up the one on its own
  // node.
  EXPECT_EQ(player->GetComponent<game::PlayerAniCon>()->m_Ani.Get(),
            player->GetComponent<engine::Animator>());
  EXPECT_NE(player->GetComponent<game::_AnimationEvent>(), nullptr);
  const auto* ik = player->GetComponent<game::IK>();
  EXPECT_EQ(ik->weight, 0.5f);
  EXPECT_TRUE(ik->isIK) << "switched on again at creation";
  EXPECT_EQ(ik->leftHandFollowObj.Get(), s.Find("Grip"));
  EXPECT_EQ(ik->rightHandFollowObj.Get(), s.Find("Grip"));
  EXPECT_EQ(ik->animator.Get(), player->GetComponent<engine::Animator>());
  const auto* trail = player->GetComponent<game::TrailRender>();
  // The hex form carries no alpha, which must then read as 1; the list form sets its own 0.5.
  EXPECT_EQ(trail->StartColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(trail->EndColor(), engine::Color(0, 0, 1, 0.5f));
  // The colours must also reach the TrailRenderer on the same node, whose entry in the scene sets
  // none.
  EXPECT_EQ(player->GetComponent<engine::TrailRenderer>()->colorGradient.colorKeys[0].color,
            engine::Color(1, 0, 0, 1));

  engine::Node* coin = s.Find("Coin");
  const auto* faceCamera = coin->GetComponent<game::ObjLookAtCamera>();
  EXPECT_EQ(faceCamera->selectXYZ, game::SelectXYZ::y);
  // The text names a node but the field refers to something on it, so the comparison goes through
  // GetNode().
  EXPECT_EQ(&faceCamera->cameraToLookAt->GetNode(), s.Find("Main Camera"));
  const auto* billboard = coin->GetComponent<game::LookAtCamera>();
  EXPECT_TRUE(billboard->reverse);
  EXPECT_TRUE(billboard->once);
  EXPECT_EQ(billboard->distance, 4.0f);

  const auto* draw = s.Find("Guide")->GetComponent<game::DrawMove>();
  EXPECT_EQ(draw->moveSpeed, 1.5f);
  EXPECT_TRUE(draw->isPingPong);
  // No field names the hand: it is the child called "Hand" under the component's own node.
  EXPECT_EQ(draw->Hand(), s.Find("Guide/Hand"));
}

}  // namespace
