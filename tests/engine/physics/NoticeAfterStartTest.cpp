#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/StandardTestEngine.h"

// A level copied while the engine runs a frame's start phase (or its fixed
// steps) overlaps things at once, but its components start only in the next
// frame: no trigger notice may reach them before their Start has run.

namespace {

using engine::Collider;
using engine::Node;
using engine::Vec3;
using Calls = std::vector<std::string>;

Calls* g_calls = nullptr;

// Records its Start and the trigger notices it hears as "<node>.<what>".
class StartAndNoticeRecorder : public engine::Component {
  COMPONENT_TYPE(StartAndNoticeRecorder)
 public:
  void Start() override { Note("Start"); }
  void OnTriggerEnter(Collider& other) override { Note("Enter(" + other.GetNode().Name() + ")"); }
  void OnTriggerStay(Collider& other) override { Note("Stay(" + other.GetNode().Name() + ")"); }
  void OnTriggerExit(Collider& other) override { Note("Exit(" + other.GetNode().Name() + ")"); }

 private:
  void Note(const std::string& what) {
    if (g_calls) g_calls->push_back(GetNode().Name() + "." + what);
  }
};

// Copies `prefab` into the scene from the hook the test asks for, once.
class Copier : public engine::Component {
  COMPONENT_TYPE(Copier)
 public:
  const Node* prefab = nullptr;
  bool fromFixedUpdate = false;
  void Start() override {
    if (!fromFixedUpdate) Copy();
  }
  void FixedUpdate() override {
    if (fromFixedUpdate) Copy();
  }

 private:
  void Copy() {
    if (done_ || !prefab) return;
    done_ = true;
    GetEngine()->Instantiate(*prefab);
  }
  bool done_ = false;
};

// Adds a recorder to its own node in the first stay it hears.
class AddOnFirstStay : public engine::Component {
  COMPONENT_TYPE(AddOnFirstStay)
 public:
  void OnTriggerStay(Collider&) override {
    if (added_) return;
    added_ = true;
    GetNode().AddComponent<StartAndNoticeRecorder>();
  }

 private:
  bool added_ = false;
};

struct CopyCase {
  const char* name;
  bool fromFixedUpdate;
};

class NoticeAfterStartTest : public ::testing::Test {
 protected:
  NoticeAfterStartTest() { g_calls = &calls; }
  ~NoticeAfterStartTest() override { g_calls = nullptr; }

  static void AddBox(Node& node, bool trigger) {
    node.AddComponent<engine::BoxCollider>()->isTrigger = trigger;
    node.AddComponent<StartAndNoticeRecorder>();
  }
  Calls Take() {
    Calls out;
    out.swap(calls);
    return out;
  }

  Calls calls;
  testsupport::StandardTestEngine engine;
};

TEST_F(NoticeAfterStartTest, ACopyMadeInsideAFrameHearsNothingBeforeItsStart) {
  const CopyCase cases[] = {{"copied from a Start", false}, {"copied from a FixedUpdate", true}};
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine.NewScene("Scene");  // the last case's contacts end here
    Take();
    std::unique_ptr<Node> prefab = Node::CreateDetached("Level");
    AddBox(*prefab, true);
    Node* socket = engine.GetScene().CreateRoot("Socket");
    AddBox(*socket, false);
    auto* copier = engine.GetScene().CreateRoot("Copier")->AddComponent<Copier>();
    copier->prefab = prefab.get();
    copier->fromFixedUpdate = c.fromFixedUpdate;

    engine.Frame(0.06);  // the copy is made in this frame, three fixed steps follow
    Calls first = Take();
    std::erase(first, "Socket.Start");
    EXPECT_TRUE(first.empty()) << first.front();

    engine.Frame(0.02);  // Start, then the contact begins for both sides
    EXPECT_EQ(Take(), (Calls{"Level(Clone).Start", "Socket.Enter(Level(Clone))",
                             "Level(Clone).Enter(Socket)", "Socket.Stay(Level(Clone))",
                             "Level(Clone).Stay(Socket)"}));
  }
}

TEST_F(NoticeAfterStartTest, AComponentAddedToATouchingNodeHearsFromItsStartOn) {
  Node* trigger = engine.GetScene().CreateRoot("T");
  AddBox(*trigger, true);
  trigger->AddComponent<AddOnFirstStay>();
  Node* solid = engine.GetScene().CreateRoot("S");
  AddBox(*solid, false);
  engine.Frame(0.0);  // everything starts; no fixed step yet
  Take();

  // The first stay adds a second recorder to T; the second step passes it by.
  engine.Frame(0.04);
  EXPECT_EQ(Take(), (Calls{"T.Enter(S)", "S.Enter(T)", "T.Stay(S)", "S.Stay(T)", "T.Stay(S)",
                           "S.Stay(T)"}));
  engine.Frame(0.02);
  EXPECT_EQ(Take(), (Calls{"T.Start", "T.Stay(S)", "T.Stay(S)", "S.Stay(T)"}));
}

}  // namespace
