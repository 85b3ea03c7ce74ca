/*
 * Runs a grid of tests in which a component hook changes the node tree while the engine is in the
 * middle of waking or destroying it. A table pairs hooks with changes, and a test parameter is an
 * index into that table. The test builds a small scene, lets one component make its change, runs
 * some frames and then drops the engine. Meanwhile the tracked components write counts into a map
 * owned by the fixture, reached through a global pointer. That map outlives the engine, so the
 * final checks can still read what happened during teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// Creation, disable and destroy hooks that change the tree they are called
// from: every hook doing every structural change, run under the sanitizers.
// Whatever a hook does, each component is woken at most once, destroyed at
// most once, and every woken component that is freed got its OnDestroy.

namespace {

using engine::Component;
using engine::Engine;
using engine::EngineConfig;
using engine::LogCapture;
using engine::LogLevel;
using engine::Node;
using engine::Ref;

// What happened to one component over its life.
struct LifeRecord {
  int awake = 0;
  int destroyed = 0;
  // Set by the destructor, so it also covers components that were never woken and so are owed no
  // OnDestroy.
  bool freed = false;
};

std::map<int, LifeRecord>* g_lives = nullptr;
// Not reset between cases, so an id is not reused within a run; the first instance gets 1.
int g_nextLife = 0;

// Keeps a LifeRecord for every instance, including copies.
class Tracked : public Component {
  COMPONENT_TYPE(Tracked)
 public:
  Tracked() : life_(++g_nextLife) { Record(); }
  // A copy takes a fresh id. Copying life_ would merge two instances into one record, and their
  // separate Awake calls would look like a double wake.
  Tracked(const Tracked& other) : Component(other), life_(++g_nextLife) { Record(); }
  ~Tracked() override {
    if (g_lives) (*g_lives)[life_].freed = true;
  }
  void Awake() override {
    if (g_lives) ++(*g_lives)[life_].awake;
  }
  void OnDestroy() override {
    if (g_lives) ++(*g_lives)[life_].destroyed;
  }

 private:
  void Record() {
    // Indexing the map inserts a zeroed record, so an instance that never wakes or is never freed
    // still shows up in the final loop.
    if (g_lives) (*g_lives)[life_];
  }
  int life_;
};

enum class Hook { Awake, OnDisable, OnDestroy };

// Runs a structural change from one of its hooks, once.
class Changer : public Tracked {
  COMPONENT_TYPE(Changer)
 public:
  Hook hook = Hook::Awake;
  std::function<void(Changer&)> change;
  void Awake() override {
    // Counted before the change runs, because the change may destroy this component.
    Tracked::Awake();
    Run(Hook::Awake);
  }
  void OnDisable() override { Run(Hook::OnDisable); }
  void OnDestroy() override {
    Tracked::OnDestroy();
    Run(Hook::OnDestroy);
  }

 private:
  void Run(Hook when) {
    if (when != hook || done_ || !change) return;
    // Set before the change, which can re-enter the hooks of this component. It is also copied
    // with the component: in the InstantiateOwnNode case the clone starts with done_ true, so its
    // own Awake does not clone again without end.
    done_ = true;
    // Must stay the last statement, since the change may have freed this object by the time it
    // returns.
    change(*this);
  }
  bool done_ = false;
};

// The scene every case starts from: roots A (with the changer and children K1,
// K2), B and C; every node carries a Tracked component.
struct Stage {
  Node* a = nullptr;
  Node* b = nullptr;
};

struct HookCase {
  const char* name;
  Hook hook;
  std::function<void(Changer&, Engine&, Stage&)> change;
  bool refused;  // the change targets the dying node and must be turned down
};

std::string HookName(Hook hook) {
  switch (hook) {
    case Hook::Awake:
      return "Awake";
    case Hook::OnDisable:
      return "OnDisable";
    case Hook::OnDestroy:
      return "OnDestroy";
  }
  return "?";
}

const std::vector<HookCase>& Cases() {
  // Built once on first use, then shared by the suite's size, the test names and the test body, so
  // an index means the same case in all three.
  static const std::vector<HookCase> cases = [] {
    std::vector<HookCase> out;
    struct Change {
      const char* name;
      std::function<void(Changer&, Engine&, Stage&)> run;
      // True for changes that attach something to the changer's node or move its child away.
      // Destroying, hiding or cloning that node is not marked, so no refusal is expected there.
      bool touchesOwnNode;
    };
    const std::vector<Change> changes = {
        {"AddComponentToOwnNode",
         [](Changer& c, Engine&, Stage&) { c.GetNode().AddComponent<Tracked>(); }, true},
        {"CreateChildOnOwnNode",
         [](Changer& c, Engine&, Stage&) {
           // The new child can be null when the node turns it down, so the result is tested before
           // use.
           if (Node* n = c.GetNode().CreateChild("Late")) n->AddComponent<Tracked>();
         },
         true},
        {"AddChildToOwnNode",
         [](Changer& c, Engine&, Stage&) {
           auto tree = Node::CreateDetached("Adopted");
           tree->AddComponent<Tracked>();
           c.GetNode().AddChild(std::move(tree));
         },
         true},
        {"ReparentOtherRootUnderOwnNode",
         [](Changer& c, Engine&, Stage& s) { s.b->SetParent(&c.GetNode()); }, true},
        {"ReparentOwnChildToOtherRoot",
         [](Changer& c, Engine&, Stage& s) { c.GetNode().FindChild("K1")->SetParent(s.b); }, true},
        {"DestroyImmediateOwnNode",
         [](Changer& c, Engine& e, Stage&) { e.DestroyImmediate(&c.GetNode()); }, false},
        {"DestroyImmediateSelf", [](Changer& c, Engine& e, Stage&) { e.DestroyImmediate(&c); },
         false},
        {"DestroyImmediateChild",
         [](Changer& c, Engine& e, Stage&) { e.DestroyImmediate(c.GetNode().FindChild("K1")); },
         false},
        {"DestroyImmediateOtherRoot",
         [](Changer&, Engine& e, Stage& s) { e.DestroyImmediate(s.b); }, false},
        {"DestroyQueuedOwnNode", [](Changer& c, Engine& e, Stage&) { e.Destroy(&c.GetNode()); },
         false},
        {"AddComponentToOtherRoot",
         [](Changer&, Engine&, Stage& s) { s.b->AddComponent<Tracked>(); }, false},
        {"DeactivateOwnNode", [](Changer& c, Engine&, Stage&) { c.GetNode().SetActive(false); },
         false},
        {"InstantiateOwnNode", [](Changer& c, Engine& e, Stage&) { e.Instantiate(c.GetNode()); },
         false},
    };
    // Hooks form the outer loop and the 13 changes the inner one, giving 39 cases. Index 15 is 13
    // + 2: OnDisable with AddChildToOwnNode, which is expected to be refused.
    for (Hook hook : {Hook::Awake, Hook::OnDisable, Hook::OnDestroy})
      for (const Change& change : changes)
        out.push_back(
            {change.name, hook, change.run, hook != Hook::Awake && change.touchesOwnNode});
    return out;
  }();
  return cases;
}

class HookStructuralChangeTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override { g_lives = &lives; }
  // The map dies with the fixture, so the pointer is cleared; the null checks in Tracked then skip
  // recording.
  void TearDown() override { g_lives = nullptr; }

  std::map<int, LifeRecord> lives;
  EngineConfig config;
};

TEST_P(HookStructuralChangeTest, EachHookRunsOnceAndNothingDangles) {
  const HookCase& hookCase = Cases()[GetParam()];
  SCOPED_TRACE(HookName(hookCase.hook) + " does " + hookCase.name);
  {
    Engine engine(config);
    LogCapture log(engine.log);
    log.Clear();
    Stage stage;

    auto a = Node::CreateDetached("A");
    auto* changer = a->AddComponent<Changer>();
    changer->hook = hookCase.hook;
    // Captures the locals by reference, which is enough because the engine and the stage live in
    // the same block.
    changer->change = [&](Changer& c) { hookCase.change(c, engine, stage); };
    a->CreateChild("K1")->AddComponent<Tracked>();
    a->CreateChild("K2")->AddComponent<Tracked>();
    std::vector<std::unique_ptr<Node>> batch;
    stage.a = a.get();
    batch.push_back(std::move(a));
    for (const char* name : {"B", "C"}) {
      batch.push_back(Node::CreateDetached(name));
      batch.back()->AddComponent<Tracked>();
    }
    // Index 1 is B, as A was pushed first. Moving the batch later moves the owning pointers, not
    // the nodes, so the raw pointers stay valid.
    stage.b = batch[1].get();
    Ref<Node> aHandle(stage.a);
    Ref<Node> bHandle(stage.b);

    // Awake runs while the batch wakes; the other hooks while A is destroyed.
    engine.GetScene().AddRoots(std::move(batch));
    // An Awake change may already have destroyed B, so its raw pointer is dropped.
    if (!bHandle) stage.b = nullptr;
    engine.Frame(0.01);
    if (hookCase.hook != Hook::Awake && aHandle) engine.DestroyImmediate(aHandle.Get());
    // Further frames give queued destruction and late additions time to take effect before the
    // counts are read.
    engine.Frame(0.01);
    engine.Frame(0.01);

    if (hookCase.hook != Hook::Awake) {
      EXPECT_FALSE(aHandle) << "A was destroyed";
    }
    bool refusalLogged = false;
    for (const auto& line : log.Lines())
      refusalLogged |=
          line.level == LogLevel::Error && line.text.find("being destroyed") != std::string::npos;
    // Compared both ways: a change that should go through must not log the refusal either.
    EXPECT_EQ(refusalLogged, hookCase.refused);

    for (const auto& [life, record] : lives) {
      SCOPED_TRACE("component #" + std::to_string(life));
      // Zero is allowed, since a component may still be asleep at this point.
      EXPECT_LE(record.awake, 1);
      EXPECT_LE(record.destroyed, 1);
      if (record.freed && record.awake) {
        EXPECT_EQ(record.destroyed, 1);
      }
    }
  }
  // The engine is gone: everything it held was destroyed exactly once.
  for (const auto& [life, record] : lives) {
    SCOPED_TRACE("component #" + std::to_string(life));
    EXPECT_TRUE(record.freed);
    // Never woken means 0 and 0, woken means 1 and 1; an OnDestroy without an Awake fails here.
    EXPECT_EQ(record.destroyed, record.awake);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHookEveryChange, HookStructuralChangeTest,
                         ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                           // Gives names such as OnDisable_AddChildToOwnNode, which have to be
                           // unique within the suite.
                           const HookCase& c = Cases()[param.param];
                           return HookName(c.hook) + "_" + c.name;
                         });

}  // namespace
