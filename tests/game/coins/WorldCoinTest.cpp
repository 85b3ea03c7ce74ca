/*
 * Exercises the things in the world that give coins: a coin collected by touch, and coin boxes
 * that celebrate together and hold a grid cell. The coin tests share a fixture that starts the
 * character ten units away, so contact comes about when a test moves it and runs a frame. The
 * reward is checked after further frames, once the coin's animation has ended. The box tests build
 * their own engine and need neither wallet nor character.
 */
#include "game/demo/Coin.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenEngine.h"
#include "game/demo/CollisionCoinBox.h"
#include "game/props/CollisonBaseModel.h"
#include "game/props/GridManager.h"
#include "game/ui/UiTestScene.h"

namespace {

/// A world coin with its trigger and sparkle, and a character that walks into it.
class WorldCoinTest : public ::testing::Test {
 protected:
  // The wallet result is kept in a field because gtest's fatal assertions can't be used in a
  // constructor; the test body asserts it. The closing frame lets both nodes start while they are
  // still apart.
  WorldCoinTest() {
    wallet = scene.WalletKeepsBalance();
    auto coinNode = engine::Node::CreateDetached("Coin");
    coinNode->SetPosition(engine::Vec3(0.0f, 0.0f, 0.0f));
    coinNode->AddComponent<engine::BoxCollider>()->isTrigger = true;
    spark = coinNode->CreateChild("Spark")->AddComponent<engine::ParticleSystem>();
    // With automatic play off, a playing sparkle can be put down to the collection.
    spark->main.playOnAwake = false;
    coin = coinNode->AddComponent<game::Coin>();
    coinRoot = scene.engine.GetScene().AddRoot(std::move(coinNode));

    auto walker = engine::Node::CreateDetached("Walker");
    walker->SetPosition(engine::Vec3(10.0f, 0.0f, 0.0f));
    walker->SetTag("Player");
    walker->AddComponent<engine::BoxCollider>();
    player = scene.engine.GetScene().AddRoot(std::move(walker));
    scene.Frames(1);
  }
  // Contact is noticed while a frame runs, so moving the character alone would change nothing.
  void WalkTo(const engine::Vec3& at) {
    player->SetPosition(at);
    scene.Frames(1);
  }

  // The scene owns the nodes; the pointers below refer to objects inside it.
  uitest::UiTestScene scene;
  bool wallet = false;
  game::Coin* coin = nullptr;
  engine::Node* coinRoot = nullptr;
  engine::ParticleSystem* spark = nullptr;
  engine::Node* player = nullptr;
};

TEST_F(WorldCoinTest, TheCharacterCollectsTheCoinForTwoCoins) {
  ASSERT_TRUE(wallet);
  // Nobody assigned the sparkle, so the coin must have found it among its children by itself.
  EXPECT_EQ(coin->spark.Get(), spark);
  WalkTo(engine::Vec3(0.2f, 0.0f, 0.0f));
  ASSERT_TRUE(coin->Collected());
  EXPECT_TRUE(spark->IsPlaying());
  // The character moves on in depth after the touch, to show that the rising coin follows its
  // current position and not the place of contact.
  player->SetPosition(engine::Vec3(0.2f, 0.0f, 1.5f));
  scene.Frames(5);
  EXPECT_GT(coinRoot->Position().y, 0.0f);
  EXPECT_FLOAT_EQ(coinRoot->Position().z, 1.5f);  // keeps up with the character in depth
  scene.Frames(20);
  EXPECT_FALSE(coinRoot->ActiveSelf());
  EXPECT_EQ(scene.wallet->Coin(), 2.0f);
}

// The character stands right on the coin for 31 frames, longer than the 26 in which the test above
// sees a coin collected and gone, so the tag alone explains the result.
TEST_F(WorldCoinTest, AnythingNotTaggedPlayerIsIgnored) {
  player->SetTag("Untagged");
  WalkTo(engine::Vec3(0.0f, 0.0f, 0.0f));
  scene.Frames(30);
  EXPECT_FALSE(coin->Collected());
  EXPECT_TRUE(coinRoot->ActiveSelf());
  EXPECT_EQ(scene.wallet->Coin(), 0.0f);
}

// One way of touching the coin again: with a second collider on the character, or by leaving and
// coming back.
struct SecondTouch {
  const char* name;
  bool secondCollider;
  bool reenter;
};

class WorldCoinSecondTouchTest : public WorldCoinTest,
                                 public ::testing::WithParamInterface<SecondTouch> {};

TEST_P(WorldCoinSecondTouchTest, ACoinIsTakenOnceWhateverTouchesItAgain) {
  const SecondTouch& c = GetParam();
  if (c.secondCollider) {
    // The extra box is added before the walk and shifted by just 0.1, so both boxes reach the coin
    // in the same frame.
    auto* extra = player->AddComponent<engine::BoxCollider>();
    extra->center = engine::Vec3(0.1f, 0.0f, 0.0f);
  }
  WalkTo(engine::Vec3(0.0f, 0.0f, 0.0f));
  // Leaving and returning takes two frames, which falls within the coin's collecting animation.
  if (c.reenter) {
    WalkTo(engine::Vec3(10.0f, 0.0f, 0.0f));
    WalkTo(engine::Vec3(0.0f, 0.0f, 0.0f));
  }
  scene.Frames(200);
  EXPECT_EQ(scene.wallet->Coin(), 2.0f);
  EXPECT_FALSE(engine::TweenEngine::Instance().IsTweening(*coinRoot));  // no endless spin left
}

// The case name becomes part of the test name, where gtest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Touches, WorldCoinSecondTouchTest,
                         ::testing::Values(SecondTouch{"TwoPlayerColliders", true, false},
                                           SecondTouch{"ReenteredDuringItsAnimation", false, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CollisionCoinBoxTest, EveryBoxOfTheFamilyCelebratesAndOnesWithoutARainbowAreSkipped) {
  testsupport::StandardTestEngine engine;
  auto family = engine::Node::CreateDetached("Boxes");
  std::vector<engine::ParticleSystem*> rainbows;
  std::vector<game::CollisionCoinBox*> boxes;
  for (int i = 0; i < 3; ++i) {
    engine::Node* boxNode = family->CreateChild("Box" + std::to_string(i));
    auto* box = boxNode->AddComponent<game::CollisionCoinBox>();
    boxes.push_back(box);
    // The middle box gets no rainbow, so a celebration that stopped at the gap would miss one of
    // its neighbours.
    if (i == 1) continue;
    auto* rainbow = boxNode->CreateChild("Rainbow")->AddComponent<engine::ParticleSystem>();
    rainbow->main.playOnAwake = false;
    box->rainbowPS = rainbow;
    rainbows.push_back(rainbow);
  }
  auto outsiderOwned = engine::Node::CreateDetached("Elsewhere");
  engine::Node* outsider = outsiderOwned.get();
  auto* other = outsider->AddComponent<game::CollisionCoinBox>();
  auto* otherRainbow = outsider->CreateChild("Rainbow")->AddComponent<engine::ParticleSystem>();
  otherRainbow->main.playOnAwake = false;
  other->rainbowPS = otherRainbow;
  engine.GetScene().AddRoot(std::move(family));
  engine.GetScene().AddRoot(std::move(outsiderOwned));
  engine.Frame(0.02);

  // Starting from the last box shows that the call reaches its siblings, past the one without a
  // rainbow. The box under another root must stay quiet.
  boxes[2]->PlayWinRainbow();
  for (engine::ParticleSystem* rainbow : rainbows) EXPECT_TRUE(rainbow->IsPlaying());
  EXPECT_FALSE(otherRainbow->IsPlaying());
}

TEST(CollisionCoinBoxTest, ACoinBoxIsAGridPropThatClaimsItsCellAsACoinBox) {
  testsupport::StandardTestEngine engine;
  // The grid has to be ready before the box is added, since the box marks its cell on being
  // enabled, without waiting for a frame. No position is set, so (6, 4) is the cell of a node at
  // its default place.
  engine.GetScene().CreateRoot("Grid")->AddComponent<game::GridManager>()->InitData();
  engine::Node* boxNode = engine.GetScene().CreateRoot("Box");
  auto* box = boxNode->AddComponent<game::CollisionCoinBox>();
  game::GridManager* grid = game::GridManager::Instance();
  EXPECT_EQ(grid->Occupant(6, 4), boxNode) << "the box marks its cell when enabled";
  EXPECT_EQ(box->collisionType, game::CollisionType::CoinBox);
  EXPECT_EQ(boxNode->GetComponent<game::CollisonBaseModel>(), box)
      << "props that gather grid props find the box among them";

  grid->ClearGrid(6, 4);
  engine.Frame(0.02);
  EXPECT_EQ(grid->Occupant(6, 4), boxNode) << "the box claims its cell back every frame";
}

}  // namespace
