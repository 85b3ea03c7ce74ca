/*
 * Checks where an Animator delivers the events of a playing clip: to a handler set for the event's
 * name if there is one, otherwise to the AnimationEventReceiver components on its node, and to the
 * log when none of them answers. The fixture parses a controller, puts an Animator on a root node
 * and moves time on only through Frames. Tests add events to the controller's Walk clip, run
 * frames, then read what the listeners heard or the log captured. The last test covers Rebind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorControllerAsset;

// An eighth of a second is exact in binary, so frame times add up without rounding: an event at
// 0.25 s is reached on the second frame.
constexpr double kFrame = 0.125;

// Speed defaults to 2 so that a return to the default can be told from a reset to zero. The change
// to Run has no duration, so there is no fade to wait for.
constexpr const char* kWalker = R"({
  "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Speed", "type": "Float", "defaultFloat": 2}],
  "clips": [{"name": "Walk", "length": 1.0, "loop": true}, {"name": "Run", "length": 0.5, "loop": true}],
  "states": [{"name": "Walk"}, {"name": "Run"}],
  "transitions": [{"from": "Walk", "to": "Run", "duration": 0,
                   "conditions": [{"parameter": "Run", "mode": "If"}]}]
})";

// Answers the names it is given and records every event it was offered.
class Listener : public engine::Component, public engine::AnimationEventReceiver {
  COMPONENT_TYPE(Listener)
 public:
  std::vector<std::string> answers;
  std::vector<std::string> heard;
  bool destroyNodeOnEvent = false;

  bool OnAnimationEvent(const AnimationEvent& event) override {
    heard.push_back(event.functionName);
    bool known = false;
    for (const std::string& name : answers) known = known || name == event.functionName;
    // The answer is already in a local here, because destroying the node takes this listener and
    // its list of names with it.
    if (destroyNodeOnEvent) GetEngine()->DestroyImmediate(&GetNode());  // nothing of this after it
    return known;
  }
};

class AnimationEventReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    controller = AnimatorControllerAsset::Parse(kWalker, "walker.json", "Walker", error);
    ASSERT_TRUE(controller) << error;
    node = engine.GetScene().CreateRoot("Walker");
    animator = node->AddComponent<Animator>();
    animator->controller = controller;
  }
  void AddEvent(float time, const char* name) {
    AnimationEvent e;
    e.time = time;
    e.functionName = name;
    controller->FindClip("Walk")->AddEvent(e);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  testsupport::StandardTestEngine engine;
  std::shared_ptr<AnimatorControllerAsset> controller;
  engine::Node* node = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimationEventReceiverTest, EventsWithoutANamedHandlerReachEveryReceiverOnTheNode) {
  AddEvent(0.25f, "Footstep");
  auto* first = node->AddComponent<Listener>();
  auto* second = node->AddComponent<Listener>();
  // Only the first listener answers, and the second must still hear the event: an answer does not
  // stop the delivery.
  first->answers = {"Footstep"};
  engine::LogCapture log;
  Frames(3);
  EXPECT_EQ(first->heard, std::vector<std::string>{"Footstep"});
  EXPECT_EQ(second->heard, std::vector<std::string>{"Footstep"});
  EXPECT_TRUE(log.Lines().empty()) << "a receiver took the event";
}

TEST_F(AnimationEventReceiverTest, ANamedHandlerTakesTheEventBeforeTheReceivers) {
  AddEvent(0.25f, "Footstep");
  auto* listener = node->AddComponent<Listener>();
  int handled = 0;
  animator->SetEventHandler("Footstep", [&handled](const AnimationEvent&) { ++handled; });
  Frames(3);
  EXPECT_EQ(handled, 1);
  // A listener records even events it does not answer, so an empty list means it was not offered
  // this one.
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(AnimationEventReceiverTest, WhereNoReceiverAnswersTheEventIsReportedOnce) {
  struct Case {
    const char* what;
    bool addListener;
    bool disableListener;
  };
  engine.DestroyImmediate(node);  // only the walkers below play the clip
  const Case cases[] = {
      {"no receiver at all", false, false},
      {"a receiver that knows another name", true, false},
      {"a disabled receiver", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Node* walker = engine.GetScene().CreateRoot(std::string("Walker ") + c.what);
    auto* a = walker->AddComponent<Animator>();
    a->controller = controller;
    Listener* listener = c.addListener ? walker->AddComponent<Listener>() : nullptr;
    if (listener) listener->answers = {"Jump"};
    // There is no null check here, so a case that disables the listener must also add one.
    if (c.disableListener) listener->SetEnabled(false);
    engine::LogCapture log;
    AddEvent(0.25f, "Wave");
    Frames(16);  // two passes: the event fires twice
    // Wave falls at 0.25 s and 1.25 s of the 2.0 s played, yet leaves a single line.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsFragment("clip event \"Wave\" has no handler"));
    if (c.disableListener) {
      EXPECT_TRUE(listener->heard.empty());
    }
    // The clip belongs to the fixture's controller and outlives the walker, so without this the
    // next case would play two Wave events.
    controller->FindClip("Walk")->ClearEvents();
    engine.DestroyImmediate(walker);
  }
}

TEST_F(AnimationEventReceiverTest, AReceiverThatDestroysItsNodeEndsTheDelivery) {
  AddEvent(0.25f, "Footstep");
  // This second event at the same time is still due when the first one destroys the node, so the
  // delivery has something left to give up.
  AddEvent(0.25f, "Footstep");
  auto* listener = node->AddComponent<Listener>();
  listener->answers = {"Footstep"};
  listener->destroyNodeOnEvent = true;
  engine::Ref<engine::Node> held(node);
  Frames(3);
  EXPECT_FALSE(held) << "the node is gone and nothing was called on it afterwards";
}

TEST_F(AnimationEventReceiverTest, RebindReturnsToTheDefaultStateAndParametersAndKeepsHandlers) {
  animator->SetBool("Run", true);
  animator->SetFloat("Speed", 5.0f);
  Frames(2);
  ASSERT_EQ(animator->GetCurrentStateInfo().name, "Run");
  int handled = 0;
  // Set before Rebind, so the count at the end shows whether the handler outlived the reset.
  animator->SetEventHandler("Footstep", [&handled](const AnimationEvent&) { ++handled; });

  animator->Rebind();
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Walk");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
  EXPECT_FALSE(animator->GetBool("Run"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);

  AddEvent(0.25f, "Footstep");
  Frames(3);
  EXPECT_EQ(handled, 1) << "an event added before the rebind fires with the handler kept";
}

}  // namespace
