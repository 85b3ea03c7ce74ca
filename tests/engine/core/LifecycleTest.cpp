/*
 * Pins down the order in which the engine calls component hooks. A recording component appends its
 * node's name and the hook to a list owned by the fixture; a test drives the engine with frames of
 * a chosen length, then takes the list and compares it. Taking also empties the list, so a
 * comparison covers just the calls since the previous take. A last test checks that a batch of
 * roots is complete before hooks run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::EngineConfig;
using engine::Node;
using engine::Ref;

// Points at the running fixture's list. While it is null, hooks are not recorded.
std::vector<std::string>* g_calls = nullptr;

// Records every hook it receives as "<node>.<Hook>".
class Recorder : public Component {
  COMPONENT_TYPE(Recorder)
 public:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* hook) {
    if (g_calls) g_calls->push_back(GetNode().Name() + "." + hook);
  }
};

// Instantiates a copy of `templateNode` during its first Update.
class Spawner : public Component {
  COMPONENT_TYPE(Spawner)
 public:
  Ref<Node> templateNode;
  Ref<Node> spawned;
  void Update() override {
    // The filled handle is what stops a second copy; without that check a new one would appear in
    // each Update.
    if (!spawned && templateNode) spawned = engine::Instantiate(*templateNode);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  // The calls so far, without fixed steps (FixedStepsRun... counts those).
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    // The frames here last 0.01 s and a fixed step 0.02 s, so whether a step falls into a given
    // frame depends on the time carried over. Leaving those calls out keeps the expected lists
    // independent of it.
    for (const auto& c : calls)
      if (c.find(".FixedUpdate") == std::string::npos) out.push_back(c);
    calls.clear();
    return out;
  }
  std::vector<std::string> TakeAll() {
    auto out = calls;
    calls.clear();
    return out;
  }
  EngineConfig Bare() {
    EngineConfig c;
    return c;
  }
  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, LoadedSceneWakesEveryComponentBeforeAnyStart) {
  Engine engine(Bare());
  // Built detached, so nothing is recorded until AddRoot wakes the whole tree.
  auto tree = Node::CreateDetached("A");
  tree->AddComponent<Recorder>();
  Node* b = tree->CreateChild("B");
  b->AddComponent<Recorder>();
  b->CreateChild("C")->AddComponent<Recorder>();
  tree->CreateChild("Hidden")->SetActive(false);
  tree->FindChild("Hidden")->AddComponent<Recorder>();
  engine.GetScene().AddRoot(std::move(tree));
  // Awake and OnEnable come as a pair for one component before the next component wakes. The
  // hidden node adds nothing.
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                              "C.Awake", "C.OnEnable"}));
  engine.Frame(0.01);
  // One phase finishes for all three nodes before the next phase begins.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update",
                                      "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNodeDefersCreationUntilShown) {
  Engine engine(Bare());
  Node* root = engine.GetScene().CreateRoot("Root");
  Node* hidden = root->CreateChild("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>();
  engine.Frame(0.01);
  EXPECT_TRUE(Take().empty());
  hidden->SetActive(true);
  // Both calls happen inside SetActive; Start waits for the next frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
  engine.Frame(0.01);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"Hidden.Start", "Hidden.Update", "Hidden.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiatedMidFrameStartsOnTheNextFrame) {
  Engine engine(Bare());
  auto prefab = Node::CreateDetached("Copy");
  prefab->AddComponent<Recorder>();
  Node* root = engine.GetScene().CreateRoot("Root");
  // The handle does not own the template, so `prefab` must stay alive while frames run.
  root->AddComponent<Spawner>()->templateNode = prefab.get();
  engine.Frame(0.01);
  // Creation and enable run inside Instantiate; the copy is not updated this frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Copy(Clone).Awake", "Copy(Clone).OnEnable"}));
  engine.Frame(0.01);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Copy(Clone).Start", "Copy(Clone).Update",
                                              "Copy(Clone).LateUpdate"}));
}

TEST_F(LifecycleTest, HidingAParentDisablesTheSubtreeAndShowingEnablesIt) {
  Engine engine(Bare());
  Node* root = engine.GetScene().CreateRoot("P");
  root->AddComponent<Recorder>();
  root->CreateChild("K")->AddComponent<Recorder>();
  engine.Frame(0.01);
  // Drops the startup calls so the next comparison begins with the hiding.
  Take();
  root->SetActive(false);
  // Hiding goes from parent to child, unlike destroying, which goes children first.
  EXPECT_EQ(Take(), (std::vector<std::string>{"P.OnDisable", "K.OnDisable"}));
  engine.Frame(0.01);
  EXPECT_TRUE(Take().empty()) << "hidden components get no Update";
  root->SetActive(true);
  // Showing again repeats OnEnable but not Awake.
  EXPECT_EQ(Take(), (std::vector<std::string>{"P.OnEnable", "K.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
  Engine engine(Bare());
  Node* root = engine.GetScene().CreateRoot("P");
  root->AddComponent<Recorder>();
  root->CreateChild("K")->AddComponent<Recorder>();
  engine.Frame(0.01);
  Take();
  Ref<Node> handle(root);
  Ref<Recorder> component(root->GetComponent<Recorder>());
  // This just queues the node, so the next frame still gives it Update and LateUpdate.
  engine.Destroy(root);
  EXPECT_TRUE(handle) << "still alive until the frame ends";
  engine.Frame(0.01);
  // The subtree is disabled as a whole before the first OnDestroy, so K and P are both disabled by
  // the time either is destroyed.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"P.Update", "K.Update", "P.LateUpdate", "K.LateUpdate",
                                      "K.OnDisable", "P.OnDisable", "K.OnDestroy", "P.OnDestroy"}));
  EXPECT_FALSE(handle);
  // Destroying the node empties handles to its components as well.
  EXPECT_FALSE(component);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(engine.GetScene().Roots().empty());
}

TEST_F(LifecycleTest, FixedStepsRunEveryTwentyMillisecondsWithBoundedCatchUp) {
  Engine engine(Bare());
  engine.GetScene().CreateRoot("F")->AddComponent<Recorder>();
  // A frame of zero length gets the startup calls out of the way without adding time to the fixed
  // step count.
  engine.Frame(0.0);
  Take();
  const auto fixedCount = [&] {
    int n = 0;
    // TakeAll empties the list, so the count covers the frames since the last call.
    for (const auto& c : TakeAll()) n += c == "F.FixedUpdate";
    return n;
  };
  engine.Frame(0.05);  // 2 steps, 0.01 s carried over
  EXPECT_EQ(fixedCount(), 2);
  engine.Frame(0.01);  // the carried 0.01 completes a third
  EXPECT_EQ(fixedCount(), 1);
  // A third of a second holds 16 whole steps of 0.02 s (0.32 s), and the remaining 0.0133 s is
  // less than one step.
  engine.Frame(5.0);  // clamped to a third of a second: 16 steps
  EXPECT_EQ(fixedCount(), 16);
  engine.time.SetTimeScale(0.0f);
  // At normal speed 0.1 s plus the carried time would give five steps; with a scale of zero no
  // game time passes.
  engine.Frame(0.1);
  EXPECT_EQ(fixedCount(), 0);
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain) {
  Engine engine(Bare());
  auto* recorder = engine.GetScene().CreateRoot("X")->AddComponent<Recorder>();
  recorder->SetEnabled(false);
  engine.Frame(0.01);
  // The node was active when the component was added, so Awake and OnEnable had already run. Being
  // disabled before the frame holds back Start as well as Update.
  EXPECT_EQ(Take(), (std::vector<std::string>{"X.Awake", "X.OnEnable", "X.OnDisable"}));
  recorder->SetEnabled(true);
  engine.Frame(0.01);
  // The postponed Start now runs once, after OnEnable and ahead of the first Update.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"X.OnEnable", "X.Start", "X.Update", "X.LateUpdate"}));
}

}  // namespace

namespace {

// Counts, at creation, how many roots the scene already holds.
class RootCounter : public engine::Component {
  COMPONENT_TYPE(RootCounter)
 public:
  std::size_t rootsSeen = 0;
  void Awake() override { rootsSeen = GetNode().GetScene()->Roots().size(); }
};

TEST(SceneLoadTest, EveryRootIsInTheSceneBeforeTheFirstCreationHook) {
  engine::EngineConfig config;
  engine::Engine engine(config);
  std::vector<std::unique_ptr<engine::Node>> roots;
  for (const char* name : {"Managers", "Canvas", "Level"}) {
    roots.push_back(engine::Node::CreateDetached(name));
    roots.back()->AddComponent<RootCounter>();
  }
  const auto added = engine.GetScene().AddRoots(std::move(roots));
  ASSERT_EQ(added.size(), 3u);
  // The first root is the telling one: if roots were added and woken one at a time, it would see 1
  // instead of 3.
  EXPECT_EQ(added[0]->GetComponent<RootCounter>()->rootsSeen, 3u);
}

}  // namespace
