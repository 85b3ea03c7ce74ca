/*
 * Tests copying node trees, the transforms of parented nodes, and searches through a tree. The
 * copy tests build a detached template, instantiate it and compare the result with the template,
 * using a component whose references point both into and out of its tree. The transform tests work
 * through small numeric cases, and the search tests arrange active and hidden branches so that the
 * walk order decides the answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Node;
using engine::Ref;
using engine::Vec3;

// Holds references inside and outside its own tree, and counts its creation.
class Linker : public Component {
  COMPONENT_TYPE(Linker)
 public:
  Ref<Node> inside;
  Ref<Node> outside;
  Ref<Linker> sibling;
  std::vector<Ref<Node>> list;
  int value = 0;
  bool awakeSawRemap = false;
  // If Awake ran before remapping, `inside` would still point into the template, whose root
  // differs from the copy's root, and the flag would stay false. An unset reference also gives
  // false.
  void Awake() override { awakeSawRemap = inside && inside->IsChildOf(GetNode().Root()); }
};

TEST(InstantiateTest, ReferencesInsideTheCopyPointAtTheCopies) {
  Engine engine;
  Node* outsider = engine.GetScene().CreateRoot("Outsider");
  auto prefab = Node::CreateDetached("Plug");
  Node* pin = prefab->CreateChild("Pin");
  auto* linker = prefab->AddComponent<Linker>();
  auto* pinLinker = pin->AddComponent<Linker>();
  linker->inside = pin;
  linker->outside = outsider;
  linker->sibling = pinLinker;
  // One entry of each kind: a node below the root, a node outside the tree, and the root itself.
  linker->list = {pin, outsider, prefab.get()};
  linker->value = 7;
  prefab->SetLocalPosition(Vec3(1, 2, 3));

  Node* copy = engine.Instantiate(*prefab);
  auto* copied = copy->GetComponent<Linker>();
  Node* copiedPin = copy->FindChild("Pin");
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copiedPin, nullptr);
  // The suffix goes on the root of the copy; the child below keeps its plain name.
  EXPECT_EQ(copy->Name(), "Plug(Clone)");
  EXPECT_EQ(copiedPin->Name(), "Pin");
  EXPECT_EQ(copied->value, 7);
  EXPECT_EQ(copied->inside.Get(), copiedPin);
  EXPECT_EQ(copied->outside.Get(), outsider);
  EXPECT_EQ(copied->sibling.Get(), copiedPin->GetComponent<Linker>());
  EXPECT_EQ(copied->list[0].Get(), copiedPin);
  EXPECT_EQ(copied->list[1].Get(), outsider);
  // A reference to the template's root becomes one to the copy's root.
  EXPECT_EQ(copied->list[2].Get(), copy);
  EXPECT_TRUE(copied->awakeSawRemap) << "creation hooks run after references are remapped";
  EXPECT_TRUE(copied->IsAwake());
  EXPECT_EQ(copy->Position(), Vec3(1, 2, 3));
  // The original is untouched.
  EXPECT_EQ(linker->inside.Get(), pin);
  EXPECT_FALSE(linker->IsAwake()) << "a detached template runs no lifecycle";
}

TEST(InstantiateTest, InactiveCopyWakesOnlyWhenShown) {
  Engine engine;
  auto prefab = Node::CreateDetached("Level");
  // The parent below is active, so the copied inactive flag alone keeps the copy asleep.
  prefab->SetActive(false);
  prefab->AddComponent<Linker>();
  Node* parent = engine.GetScene().CreateRoot("LevelParent");
  Node* copy = engine.Instantiate(*prefab, parent);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_FALSE(copy->GetComponent<Linker>()->IsAwake());
  copy->SetActive(true);
  // No frame runs in between: SetActive wakes the component before it returns.
  EXPECT_TRUE(copy->GetComponent<Linker>()->IsAwake());
}

TEST(NodeTest, WorldTransformsFollowParents) {
  Engine engine;
  Node* parent = engine.GetScene().CreateRoot("Parent");
  parent->SetPosition(Vec3(10, 0, 0));
  parent->SetEulerAngles(Vec3(0, 90, 0));
  parent->SetLocalScale(Vec3(2));
  Node* child = parent->CreateChild("Child");
  child->SetLocalPosition(Vec3(0, 0, 1));
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), then
  // moved by 10, giving x = 12.
  const Vec3 world = child->Position();
  EXPECT_NEAR(world.x, 12.0f, 1e-4f);
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  // Detaching keeps the world placement, so the parent's scale of 2 and its 90 degree turn move
  // into the child's local values.
  child->SetParent(nullptr);
  EXPECT_NEAR(child->Position().x, 12.0f, 1e-4f);
  EXPECT_NEAR(child->LocalScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(child->EulerAngles().y, 90.0f, 1e-3f);
}

TEST(NodeTest, EulerAnglesAreBroughtIntoZeroTo360) {
  struct Case {
    Vec3 in;
    Vec3 out;
  };
  const Case cases[] = {
      {{0, -90, 0}, {0, 270, 0}},   {{0, 450, 0}, {0, 90, 0}},  {{0, 360, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}}, {{-30, 0, 0}, {330, 0, 0}},
  };
  for (const auto& c : cases) {
    // Goes through a quaternion and back, so a whole turn is lost on the way: 450 comes back as 90
    // and -90 as 270.
    const Vec3 e = engine::EulerFromQuat(engine::QuatFromEuler(c.in));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.out[i], 1e-3f) << "axis " << i;
  }
  // Repeated quarter turns stay exact.
  Vec3 target(0, 0, 0);
  for (int i = 0; i < 8; ++i) {
    target.y = engine::NormalizeAngle360(target.y + 90.0f);
    const Vec3 e = engine::EulerFromQuat(engine::QuatFromEuler(target));
    // Compared with EXPECT_EQ rather than a tolerance, over two full turns, so the smallest
    // rounding error fails.
    EXPECT_EQ(e.y, target.y);
  }
}

TEST(NodeTest, TypedLookupsWalkDepthFirstNodeFirst) {
  Engine engine;
  Node* root = engine.GetScene().CreateRoot("R");
  Node* a = root->CreateChild("A");
  Node* a1 = a->CreateChild("A1");
  Node* b = root->CreateChild("B");
  auto* la1 = a1->AddComponent<Linker>();
  auto* lb = b->AddComponent<Linker>();
  // The walk is R, A, A1, B, so the deeper A1 is met before the shallower B.
  EXPECT_EQ(root->GetComponentInChildren<Linker>(), la1);
  a->SetActive(false);
  // A1's own flag is still on, but its hidden parent takes it out of the search.
  EXPECT_EQ(root->GetComponentInChildren<Linker>(), lb);
  EXPECT_EQ(root->GetComponentInChildren<Linker>(true), la1);
  EXPECT_EQ(root->GetComponentsInChildren<Linker>(true).size(), 2u);
  // The upward search starts at the node itself, not at its parent.
  EXPECT_EQ(a1->GetComponentInParent<Linker>(), la1);
  EXPECT_EQ(engine.GetScene().Find("R/A/A1"), a1);
  EXPECT_EQ(a1->Path(), "R/A/A1");
}

}  // namespace

namespace {

// A name search returns the node itself, whatever it carries, so callers that
// want a whole subtree ("BgmAudioSource" and its sources) need no marker component.
TEST(NodeTest, NameSearchReturnsTheFirstNodeDepthFirstSkippingHiddenOnesUnlessAsked) {
  Engine engine;
  Node* root = engine.GetScene().CreateRoot("Audio");
  // Created first, so the hidden branch wins as soon as inactive nodes are included.
  Node* hiddenParent = root->CreateChild("Hidden");
  Node* hiddenMatch = hiddenParent->CreateChild("Source");
  Node* deep = root->CreateChild("Group")->CreateChild("Source");
  root->CreateChild("Source");  // later in the walk than `deep`
  hiddenParent->SetActive(false);

  struct Case {
    const char* name;
    bool includeInactive;
    Node* expected;
  };
  const Case cases[] = {
      {"Audio", false, root},         // the node itself comes first
      {"Source", false, deep},        // depth-first, inactive branch skipped
      {"Source", true, hiddenMatch},  // the inactive branch comes first in child order
      {"source", false, nullptr},     // exact, case-sensitive
      {"Missing", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.includeInactive ? " incl. inactive" : ""));
    EXPECT_EQ(root->FindInSubtree(c.name, c.includeInactive), c.expected);
  }
  root->SetActive(false);
  EXPECT_EQ(root->FindInSubtree("Audio"), nullptr) << "a hidden node is not searched";
  EXPECT_EQ(root->FindInSubtree("Audio", true), root);
}

}  // namespace
