/*
 * Checks which trigger notices are sent, in what order and at what moment. Recorder components
 * write their notices as text to one list, reached through a global pointer that the fixture sets
 * before a test and clears after it; a test makes something happen, takes the list and compares
 * it. Steps run through engine frames or by calling the physics world directly. Covered are
 * entering, staying and leaving, contacts that end outside a step, layer filtering, turned boxes,
 * and receivers that change the scene while being notified.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Engine;
using engine::Node;
using engine::PhysicsWorld;
using engine::Vec3;
using Calls = std::vector<std::string>;

// Points at the running test's list and is null between tests, when notices are dropped.
Calls* g_calls = nullptr;

// Records trigger notices as "<node>.<Notice>(<other node>)"; `react` runs after recording.
class Recorder : public engine::Component {
  COMPONENT_TYPE(Recorder)
 public:
  std::function<void(const std::string& notice, Collider& other)> react;
  // Contacts now open, by this recorder's own count. An exit that is lost or sent twice leaves it
  // off zero after the last contact ends.
  int overlaps = 0;

  void OnTriggerEnter(Collider& other) override {
    ++overlaps;
    Note("Enter", other);
  }
  void OnTriggerStay(Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(Collider& other) override {
    --overlaps;
    Note("Exit", other);
  }

 private:
  void Note(const std::string& notice, Collider& other) {
    // The text is built before `react` runs, because the reaction may destroy the other node and
    // its name with it.
    if (g_calls)
      g_calls->push_back(GetNode().Name() + "." + notice + "(" + other.GetNode().Name() + ")");
    if (react) react(notice, other);
  }
};

class TriggerNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  // Runs before the fixture's members are destroyed, so notices sent while the engine goes down
  // are not recorded.
  void TearDown() override { g_calls = nullptr; }

  // A root node with a unit box collider and a recorder.
  Node* Box(const std::string& name, Vec3 position, bool trigger, int layer = 0) {
    Node* node = engine.GetScene().CreateRoot(name);
    node->SetPosition(position);
    node->SetLayer(layer);
    node->AddComponent<BoxCollider>()->isTrigger = trigger;
    node->AddComponent<Recorder>();
    return node;
  }
  PhysicsWorld& World() { return engine.Service<PhysicsWorld>(); }
  // Hands over what was recorded since the last call and leaves the list empty, so an expectation
  // covers just the latest action.
  Calls Take() {
    Calls out;
    out.swap(calls);
    return out;
  }
  static Recorder& Rec(Node* node) { return *node->GetComponent<Recorder>(); }

  Calls calls;
  testsupport::StandardTestEngine engine;
};

TEST_F(TriggerNoticeTest, EnterThenStayEveryFixedStepThenExit) {
  Node* trigger = Box("T", {0, 0, 0}, true);
  Node* solid = Box("S", {0.5f, 0, 0}, false);
  engine.Frame(0.06);  // three fixed steps
  // The first step sends enter and stay for the same contact, so three steps make 2 + 3 * 2 = 8
  // notices. Within a pair the collider that joined first is told first.
  EXPECT_EQ(Take(), (Calls{"T.Enter(S)", "S.Enter(T)", "T.Stay(S)", "S.Stay(T)", "T.Stay(S)",
                           "S.Stay(T)", "T.Stay(S)", "S.Stay(T)"}));
  solid->SetPosition({3, 0, 0});
  engine.Frame(0.02);
  // The step that finds the boxes apart sends the exit and no further stay.
  EXPECT_EQ(Take(), (Calls{"T.Exit(S)", "S.Exit(T)"}));
  engine.Frame(0.02);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Rec(trigger).overlaps, 0);
}

TEST_F(TriggerNoticeTest, ExitsComeFirstThenContactsInJoinOrder) {
  Node* trigger = Box("T", {0, 0, 0}, true);
  Box("Late", {2, 0, 0}, false);  // joins before "Early": its contact sorts first
  Box("Early", {-0.5f, 0, 0}, false);
  // The trigger spans x from -0.5 to 0.5: it overlaps "Early" (-1 to 0) but not "Late" (1.5 to
  // 2.5).
  World().Step();
  EXPECT_EQ(Take(), (Calls{"T.Enter(Early)", "Early.Enter(T)", "T.Stay(Early)", "Early.Stay(T)"}));
  // Now it spans 1 to 2, so one step both ends the contact with "Early" and begins the one with
  // "Late".
  trigger->SetPosition({1.5f, 0, 0});
  World().Step();
  EXPECT_EQ(Take(), (Calls{"T.Exit(Early)", "Early.Exit(T)", "T.Enter(Late)", "Late.Enter(T)",
                           "T.Stay(Late)", "Late.Stay(T)"}));
}

// Sets up two overlaps that must not count: two solid boxes, and a box and a sphere that share a
// node.
TEST_F(TriggerNoticeTest, OnlyPairsWithATriggerOnDifferentNodesMeet) {
  Box("A", {0, 0, 0}, false);
  Box("B", {0.5f, 0, 0}, false);
  Node* twin = Box("Twin", {5, 0, 0}, true);
  twin->AddComponent<engine::SphereCollider>();  // same node: parts of one body
  World().Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(World().ContactCount(), 0u);
}

TEST_F(TriggerNoticeTest, CopiesAndReplacementWorldsPickUpColliders) {
  Node* trigger = Box("T", {0, 0, 0}, true);
  Box("S", {10, 0, 0}, false);
  // The copy lands on "S", ten units from its original, so the one contact here depends on the
  // copied collider having joined the world.
  engine.Instantiate(*trigger, Vec3(10, 0, 0), engine::QuatIdentity());
  World().Step();
  EXPECT_EQ(Take().front(), "S.Enter(T(Clone))");  // the copy joined last

  // A new world takes the enabled colliders over: the old contacts end, and
  // begin again in the new world's first step.
  engine.EmplaceService<PhysicsWorld>(engine);
  EXPECT_EQ(Take(), (Calls{"S.Exit(T(Clone))", "T(Clone).Exit(S)"}));
  // The original trigger, "S" and the copy.
  EXPECT_EQ(World().ColliderCount(), 3u);
  World().Step();
  // An enter and a stay for each of the two sides.
  EXPECT_EQ(Take().size(), 4u);
}

// Ways a party of a contact goes away; each must end the contact at that moment.
enum class Leave {
  DisableCollider,
  DeactivateNode,
  DeactivateParent,
  DestroyImmediate,   // the leaving node itself
  DestroyAtFrameEnd,  // its parent, queued
};

struct LeaveCase {
  std::string name;
  Leave how;
  bool triggerLeaves;  // the trigger's side goes away, else the solid one
  // GoogleTest finds this by argument-dependent lookup and shows the name in messages instead of
  // the raw bytes of the struct.
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

// The base fixture is a plain test, so the parameter support is mixed in here to reuse its
// helpers.
class LeaveTest : public TriggerNoticeTest, public ::testing::WithParamInterface<LeaveCase> {};

// Opens a contact, makes one side leave in the given way, and expects both exits before any
// further step. Where the leaving node still exists, it is then brought back and must enter anew.
TEST_P(LeaveTest, ExitReachesBothSidesAtOnceAndReentersWhenBack) {
  const LeaveCase& c = GetParam();
  Node* parent = engine.GetScene().CreateRoot("Parent");
  Node* trigger = Box("T", {0, 0, 0}, true);
  Node* solid = Box("S", {0.5f, 0, 0}, false);
  Node* leaving = c.triggerLeaves ? trigger : solid;
  leaving->SetParent(parent);
  World().Step();
  // Drops the enter and stay of the first step.
  Take();

  switch (c.how) {
    case Leave::DisableCollider:
      leaving->GetComponent<BoxCollider>()->SetEnabled(false);
      break;
    case Leave::DeactivateNode:
      leaving->SetActive(false);
      break;
    case Leave::DeactivateParent:
      parent->SetActive(false);
      break;
    case Leave::DestroyImmediate:
      engine.DestroyImmediate(leaving);
      break;
    case Leave::DestroyAtFrameEnd:
      engine.Destroy(parent);
      engine.Frame(0.0);  // no fixed step: the exit comes from the destruction itself
      break;
  }
  // The order is the same whichever side leaves, because "T" joined first; the leaving side is
  // told as well, even when it is being destroyed.
  EXPECT_EQ(Take(), (Calls{"T.Exit(S)", "S.Exit(T)"}));
  EXPECT_EQ(World().ContactCount(), 0u);
  // After a destruction `leaving` must not be touched, so the count is read from the side that
  // remains.
  Node* stays = c.triggerLeaves ? solid : trigger;
  EXPECT_EQ(Rec(stays).overlaps, 0);
  // The next step must not report the ended contact a second time.
  World().Step();
  EXPECT_TRUE(Take().empty());

  if (c.how == Leave::DestroyImmediate || c.how == Leave::DestroyAtFrameEnd) return;
  EXPECT_EQ(Rec(leaving).overlaps, 0);
  // Turns on all three switches, which undoes whichever one this case turned off and leaves the
  // others as they were.
  leaving->GetComponent<BoxCollider>()->SetEnabled(true);
  leaving->SetActive(true);
  parent->SetActive(true);
  EXPECT_TRUE(Take().empty());  // back, but it waits for the next step
  World().Step();
  const Calls back = Take();
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[0], c.triggerLeaves ? "S.Enter(T)" : "T.Enter(S)");  // the one back is newer now
}

// Disabling and both kinds of destruction are tried on either side, each kind of deactivation on
// one. The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"TriggerDisabled", Leave::DisableCollider, true},
                      LeaveCase{"SolidDisabled", Leave::DisableCollider, false},
                      LeaveCase{"TriggerNodeDeactivated", Leave::DeactivateNode, true},
                      LeaveCase{"SolidParentDeactivated", Leave::DeactivateParent, false},
                      LeaveCase{"TriggerDestroyedAtOnce", Leave::DestroyImmediate, true},
                      LeaveCase{"SolidDestroyedAtOnce", Leave::DestroyImmediate, false},
                      LeaveCase{"TriggerParentDestroyedAtFrameEnd", Leave::DestroyAtFrameEnd, true},
                      LeaveCase{"SolidParentDestroyedAtFrameEnd", Leave::DestroyAtFrameEnd, false}),
    [](const auto& param) { return param.param.name; });

TEST_F(TriggerNoticeTest, MatrixKeepsIgnoredLayersApart) {
  engine::CollisionMatrix matrix;
  matrix.SetLayersMeet(6, 7, false);
  // A layer can also be kept apart from itself, which parts the two overlapping markers.
  matrix.SetLayersMeet(9, 9, false);
  World().SetCollisionMatrix(matrix);
  Box("Pin", {0, 0, 0}, true, 6);
  Box("Socket", {0.5f, 0, 0}, false, 7);
  Box("Blocker", {0, 0.5f, 0}, false, 8);
  Box("MarkerA", {20, 0, 0}, true, 9);
  Box("MarkerB", {20.5f, 0, 0}, true, 9);
  World().Step();
  // "Pin" overlaps both "Socket" and "Blocker", but layers 6 and 7 do not meet. 6 and 8 still do,
  // so that pair alone is reported.
  EXPECT_EQ(Take(), (Calls{"Pin.Enter(Blocker)", "Blocker.Enter(Pin)", "Pin.Stay(Blocker)",
                           "Blocker.Stay(Pin)"}));
}

TEST_F(TriggerNoticeTest, LayerChangeCountsFromTheNextStep) {
  engine::CollisionMatrix matrix;
  matrix.SetLayersMeet(6, 8, false);
  World().SetCollisionMatrix(matrix);
  Node* trigger = Box("T", {0, 0, 0}, true, 6);
  Node* socket = Box("S", {0.5f, 0, 0}, false, 7);
  World().Step();
  Take();
  socket->SetLayer(8);  // as a socket does when a plug goes in
  // Unlike disabling a collider, changing its layer sends nothing by itself; the open contact
  // lasts until a step looks at the layers again.
  EXPECT_TRUE(Take().empty());
  World().Step();
  EXPECT_EQ(Take(), (Calls{"T.Exit(S)", "S.Exit(T)"}));
  socket->SetLayer(7);
  World().Step();
  EXPECT_EQ(Take().front(), "T.Enter(S)");
  // Enter, exit and enter again: 1 - 1 + 1.
  EXPECT_EQ(Rec(trigger).overlaps, 1);
}

TEST_F(TriggerNoticeTest, TurnedSticksMeetOnlyWhenTheirBoxesTouch) {
  // Under a turned parent, so the world rotation of each stick is a product.
  Node* parent = engine.GetScene().CreateRoot("Turned");
  parent->SetEulerAngles({0, 30, 20});
  Node* a = parent->CreateChild("A");
  a->SetLocalEulerAngles({45, 0, 0});
  auto* boxA = a->AddComponent<BoxCollider>();
  boxA->size = {4, 0.2f, 0.2f};
  boxA->isTrigger = true;
  a->AddComponent<Recorder>();
  Node* b = parent->CreateChild("B");
  b->SetLocalEulerAngles({0, 0, 45});
  b->SetLocalPosition({0, 0.35f, 0});
  b->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 4};
  // Both sticks rest on an edge, which makes each reach 0.1 * sqrt(2), about 0.141, towards the
  // other. Together that is 0.283, less than the 0.35 between their centres. Only the axis across
  // both long edges shows the gap; a test of the face normals alone would report a contact.
  World().Step();
  EXPECT_TRUE(Take().empty());
  // Now the centres are 0.2 apart, less than 0.283, so the edges cut into each other.
  b->SetLocalPosition({0, 0.2f, 0});
  World().Step();
  EXPECT_EQ(Take().front(), "A.Enter(B)");
}

TEST_F(TriggerNoticeTest, ReceiversMayDestroyAndDeactivateDuringNotices) {
  Node* trigger = Box("T", {0, 0, 0}, true);
  Node* doomed = Box("D", {0.5f, 0, 0}, false);
  Node* hidden = Box("H", {-0.5f, 0, 0}, false);
  Box("K", {0, 0.5f, 0}, false);
  // On its first enter the trigger destroys one party at once and hides another.
  Rec(trigger).react = [this, doomed, hidden](const std::string& notice, Collider& other) {
    // Ending a contact below calls this reaction again with "Exit" while the enter is still being
    // handled; such calls must do nothing.
    if (notice != "Enter") return;
    const std::string name = other.GetNode().Name();  // `other` may be gone below
    if (name == "D") engine.DestroyImmediate(doomed);
    if (name == "H") hidden->SetActive(false);
  };
  World().Step();
  // The exits come from inside the trigger's own enter notice, so they precede the enter that "D"
  // or "H" would have got, and that enter and the stays are then left out. "K" is untouched and
  // gets the full sequence.
  EXPECT_EQ(Take(), (Calls{"T.Enter(D)", "T.Exit(D)", "D.Exit(T)", "T.Enter(H)", "T.Exit(H)",
                           "H.Exit(T)", "T.Enter(K)", "K.Enter(T)", "T.Stay(K)", "K.Stay(T)"}));
  EXPECT_EQ(Rec(trigger).overlaps, 1);
  EXPECT_EQ(World().ContactCount(), 1u);
}

}  // namespace
