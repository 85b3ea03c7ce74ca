#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Node;
using engine::Ref;

std::vector<std::string>* g_calls = nullptr;

// Records every hook it receives as "<node>.<Hook>".
class Recorder : public Component {
  COMPONENT_TYPE(Recorder)
 public:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* hook) {
    if (g_calls) g_calls->push_back(GetNode().Name() + "." + hook);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, SceneWakesEverythingBeforeAnyStart) {
  Engine engine;
  auto tree = Node::CreateDetached("A");
  tree->AddComponent<Recorder>();
  tree->CreateChild("B")->AddComponent<Recorder>();
  engine.GetScene().AddRoot(std::move(tree));
  engine.Frame(0.01);
  const std::vector<std::string> expected = {"A.Awake",  "A.OnEnable", "B.Awake",  "B.OnEnable",
                                             "A.Start",  "B.Start",    "A.Update", "B.Update",
                                             "A.LateUpdate", "B.LateUpdate"};
  EXPECT_EQ(calls, expected);
}

}  // namespace
