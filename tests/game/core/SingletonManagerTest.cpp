/*
 * Checks when a component built on SingletonManager becomes reachable through its static
 * Instance() and when it stops being so. Hud is the plain case, while Director looks at the
 * registration from inside its own Awake. Both are attached to nodes of a StandardTestEngine
 * scene, so creation, hiding, disabling and destruction run through the engine. The registration
 * is static and outlives a fixture object, so the tests depend on an ending engine clearing it.
 */
#include "game/core/SingletonManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Engine;
using engine::Node;

class Hud : public SingletonManager<Hud> {
  COMPONENT_TYPE(Hud)
};

// A subclass with its own creation step, calling the base first as subclasses do.
class Director : public SingletonManager<Director> {
  COMPONENT_TYPE(Director)
 public:
  void Awake() override {
    SingletonManager<Director>::Awake();
    // Read after the base call because the base's Awake does the registering.
    sawItselfRegistered = Instance() == this;
  }
  bool sawItselfRegistered = false;
};

class SingletonManagerTest : public ::testing::Test {
 protected:
  Hud* AddHud(const std::string& nodeName) {
    return engine.GetScene().CreateRoot(nodeName)->AddComponent<Hud>();
  }
  testsupport::StandardTestEngine engine;
};

TEST_F(SingletonManagerTest, CreationRegistersTheComponent) {
  EXPECT_EQ(Hud::Instance(), nullptr);
  EXPECT_FALSE(Hud::IsInitialized());
  Hud* hud = AddHud("Hud");
  EXPECT_EQ(Hud::Instance(), hud);
  EXPECT_TRUE(Hud::IsInitialized());
  auto* director = engine.GetScene().CreateRoot("Game")->AddComponent<Director>();
  EXPECT_TRUE(director->sawItselfRegistered);
}

TEST_F(SingletonManagerTest, HidingTheNodeDropsTheRegistrationForGood) {
  Hud* hud = AddHud("Hud");
  hud->GetNode().SetActive(false);
  EXPECT_EQ(Hud::Instance(), nullptr);
  EXPECT_FALSE(Hud::IsInitialized());
  hud->GetNode().SetActive(true);
  // A frame gives a delayed registration time to happen, so the null below covers more than the
  // moment of showing.
  engine.Frame(0.02);
  EXPECT_EQ(Hud::Instance(), nullptr);
  // Only a component created afterwards registers again.
  Hud* next = AddHud("NextHud");
  EXPECT_EQ(Hud::Instance(), next);
}

TEST_F(SingletonManagerTest, DisablingTheComponentDropsTheRegistration) {
  Hud* hud = AddHud("Hud");
  hud->SetEnabled(false);
  hud->SetEnabled(true);
  EXPECT_EQ(Hud::Instance(), nullptr);
}

TEST_F(SingletonManagerTest, QueuedDestroyUnregistersWhenItHappens) {
  Hud* hud = AddHud("Hud");
  engine.Destroy(&hud->GetNode());
  // Destroy only queues the node; the next Frame carries it out.
  EXPECT_EQ(Hud::Instance(), hud);
  engine.Frame(0.02);
  EXPECT_EQ(Hud::Instance(), nullptr);
}

TEST_F(SingletonManagerTest, ASecondInstanceDoesNotReplaceTheFirst) {
  Hud* first = AddHud("First");
  engine::LogCapture log;
  Hud* second = AddHud("Second");
  EXPECT_EQ(Hud::Instance(), first);
  EXPECT_TRUE(log.Contains(
      "Hud: another one is registered already (on \"First\"); the one on \"Second\" stays "
      "unregistered"));
  // The newcomer going away leaves the registration alone...
  engine.DestroyImmediate(&second->GetNode());
  EXPECT_EQ(Hud::Instance(), first);
  // ...and it never takes over when the first goes.
  Hud* third = AddHud("Third");
  // The third Hud was turned away while the first was registered, so nothing is registered now
  // although a live Hud remains.
  engine.DestroyImmediate(&first->GetNode());
  EXPECT_EQ(Hud::Instance(), nullptr);
  EXPECT_NE(third, nullptr);
}

TEST_F(SingletonManagerTest, ASingletonOnAnInactiveNodeRegistersWhenFirstShown) {
  // On a hidden node the component's Awake is put off until the node is first active.
  Node* node = engine.GetScene().CreateRoot("Hud");
  node->SetActive(false);
  Hud* hud = node->AddComponent<Hud>();
  EXPECT_EQ(Hud::Instance(), nullptr);
  node->SetActive(true);
  EXPECT_EQ(Hud::Instance(), hud);
}

// Uses no fixture, since a fixture's engine would still be alive when the last check runs.
TEST(SingletonManagerLifetime, AnEndedEngineLeavesNoInstanceBehind) {
  {
    testsupport::StandardTestEngine engine;
    engine.GetScene().CreateRoot("Hud")->AddComponent<Hud>();
    ASSERT_TRUE(Hud::IsInitialized());
  }
  EXPECT_EQ(Hud::Instance(), nullptr);
}

}  // namespace
}  // namespace game
