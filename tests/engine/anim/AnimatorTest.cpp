/*
 * Drives an Animator frame by frame through a small character controller and checks the resulting
 * states, fade progress, clip events and log lines. Parameters, CrossFade and Play set off the
 * state changes, and the fixture's handlers count events by function name in calls. The expected
 * values follow from the 0.125 s step, so changing it, a clip length or a fade shifts them. Two
 * further tests do without the fixture: one matches the errors for faulty controller definitions,
 * the other reads a definition through the component registry.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKHandler.h"
#include "engine/core/Engine.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/NoReferencesContext.h"
#include "engine/standard/EngineComponents.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorControllerAsset;
using engine::Engine;

// Frames of 0.125 s keep the sums exact in binary.
constexpr double kFrame = 0.125;

// Lengths and fades are whole numbers of frames: a 0.25 s fade takes two and the 0.5 s Run clip
// four. Jump can be entered from any state and goes back to Idle by its exit time alone.
constexpr const char* kCharacter = R"({
  "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "Speed", "type": "Float"}],
  "clips": [{"name": "Idle", "length": 1.0, "loop": true,
             "events": [{"time": 0.0, "functionName": "Begin"}, {"time": 0.5, "functionName": "Step"},
                        {"time": 1.0, "functionName": "End"}]},
            {"name": "Run", "length": 0.5, "loop": true},
            {"name": "Jump", "length": 1.0, "events": [{"time": 1.0, "functionName": "Land"}]}],
  "states": [{"name": "Idle"}, {"name": "Run"}, {"name": "Jump"}],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Run", "duration": 0.25, "conditions": [{"parameter": "Run", "mode": "If"}]},
    {"from": "Run", "to": "Idle", "duration": 0.25, "conditions": [{"parameter": "Run", "mode": "IfNot"}]},
    {"from": "AnyState", "to": "Jump", "duration": 0, "conditions": [{"parameter": "Jump", "mode": "If"}]},
    {"from": "Jump", "to": "Idle", "duration": 0, "hasExitTime": true, "exitTime": 1.0}
  ]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    controller = AnimatorControllerAsset::Parse(kCharacter, "character.json", "Character", error);
    ASSERT_TRUE(controller) << error;
    animator = engine.GetScene().CreateRoot("Player")->AddComponent<Animator>();
    animator->controller = controller;
    // Handlers go in before the first frame, because that frame already fires Begin at time 0.
    for (const char* name : {"Begin", "Step", "End", "Land"})
      animator->SetEventHandler(name, [this](const AnimationEvent& e) { ++calls[e.functionName]; });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  std::string Current() const { return animator->GetCurrentStateInfo().name; }

  testsupport::StandardTestEngine engine;
  std::shared_ptr<AnimatorControllerAsset> controller;
  Animator* animator = nullptr;
  std::map<std::string, int> calls;
};

TEST_F(AnimatorTest, BoolParameterDrivesTransitionsBothWays) {
  EXPECT_EQ(Current(), "Idle");
  animator->SetBool("Run", true);
  EXPECT_TRUE(animator->GetBool("Run"));
  Frames(1);
  // One frame is 0.125 s of the 0.25 s fade, so the change is half done and the next frame
  // completes it.
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Idle") << "during a fade the current state is the one faded from";
  EXPECT_EQ(animator->GetNextStateInfo().name, "Run");
  Frames(1);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Run");
  animator->SetBool("Run", false);
  Frames(2);
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, TriggerIsUsedUpByItsTransition) {
  animator->SetTrigger("Jump");
  Frames(1);
  EXPECT_EQ(Current(), "Jump");
  EXPECT_FALSE(animator->IsInTransition());
  // The frame that took the transition also moved Jump on by 0.125 s, so seven more reach 1.0 s.
  Frames(7);  // 1.0 s into Jump: its end fires "Land"
  EXPECT_EQ(calls["Land"], 1);
  // Reaching the exit time does not leave the state in the same frame; the transition is taken on
  // the next one.
  EXPECT_EQ(Current(), "Jump");
  Frames(1);  // the exit time has passed
  EXPECT_EQ(Current(), "Idle");
  // Two seconds are longer than a whole jump, so a trigger left set would have landed a second
  // time by now.
  Frames(16);
  EXPECT_EQ(Current(), "Idle") << "the used trigger does not jump again";
  EXPECT_EQ(calls["Land"], 1);
}

TEST_F(AnimatorTest, CrossFadeTakesItsTimeThenPlaysTheTarget) {
  Frames(2);
  animator->CrossFade("Run", 0.5f);
  EXPECT_TRUE(animator->IsInTransition());
  Frames(3);
  EXPECT_TRUE(animator->IsInTransition());
  // Three of the fade's four frames have passed: 0.375 / 0.5 = 0.75. The target plays from the
  // start of the fade, and as its clip is also 0.5 s long, its normalized time is the same.
  EXPECT_FLOAT_EQ(animator->TransitionProgress(), 0.75f);
  EXPECT_FLOAT_EQ(animator->GetNextStateInfo().normalizedTime, 0.75f);
  Frames(1);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Run");
  // Normalized time does not wrap to 0 when a loop ends; it goes on counting passes.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.0f)
      << "0.5 s into a 0.5 s clip";
  // With Run false, the transition back to Idle already has its condition met, so these checks
  // belong on the very frame that ends the fade.
  EXPECT_FALSE(animator->GetBool("Run")) << "CrossFade sets no parameter";
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPass) {
  Frames(24);  // three passes of the 1 s idle loop
  // At exactly 3.0 s the third End has fired, while the Begin of the fourth pass waits for the
  // frame that moves on from there.
  EXPECT_EQ(calls["Begin"], 3);
  EXPECT_EQ(calls["Step"], 3);
  EXPECT_EQ(calls["End"], 3);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 3.0f);
  Frames(1);
  EXPECT_EQ(calls["Begin"], 4);

  // An event added while running fires from the next pass on.
  AnimationEvent step;
  step.time = 0.25f;
  step.functionName = "Step";
  controller->FindClip("Idle")->AddEvent(step);
  // These frames run from 3.125 s to 4.125 s. The clip's own Step falls at 3.5 s and the added one
  // at 3.25 s, so the count goes from 3 to 5.
  Frames(8);
  EXPECT_EQ(calls["Step"], 5);
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownNamesAreReportedOnce) {
  animator->Play("Jump", 0.5f);
  // Play takes effect at once, with no frame in between, and its second argument is a normalized
  // time.
  EXPECT_EQ(Current(), "Jump");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);

  engine::LogCapture log;
  animator->SetBool("Runn", true);
  animator->SetBool("Runn", true);
  animator->SetFloat("Run", 1.0f);
  animator->Play("Fly");
  // Four bad calls give three lines, because the repeated SetBool is reported once.
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(
      log.ContainsFragment("SetBool(\"Runn\") names no parameter of its controller 'Character'"));
  EXPECT_TRUE(
      log.ContainsFragment("SetFloat(\"Run\") needs a Float parameter, but \"Run\" is a Bool"));
  EXPECT_TRUE(log.ContainsFragment(
      "Play(\"Fly\") names no state of controller 'Character' (states: Idle, Run, Jump)"));
  EXPECT_EQ(Current(), "Jump") << "a bad call changes nothing";
}

// Pins the right hand to a point during the IK pass.
class Reacher : public engine::Component, public engine::AnimatorIKHandler {
  COMPONENT_TYPE(Reacher)
 public:
  void OnAnimatorIK(int) override {
    // The Animator is taken from the same node without a null check, so a Reacher must sit beside
    // one.
    auto* a = GetNode().GetComponent<Animator>();
    a->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
    a->SetIKPosition(engine::AvatarIKGoal::RightHand, engine::Vec3(1, 2, 3));
  }
};

TEST_F(AnimatorTest, IKPassRunsAfterTheStatesAdvance) {
  animator->GetNode().AddComponent<Reacher>();
  EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.0f);
  Frames(1);
  // What the handler set during the frame can still be read after it. The left hand stays at 0
  // because goals keep separate weights.
  EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), engine::Vec3(1, 2, 3));
  EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
}

TEST(AnimatorControllerTest, RefusesBadDefinitionsWithThePlace) {
  // An unfinished fragment: it has no opening brace and ends in a comma, so a case wraps it and
  // puts its states after it.
  const std::string clips =
      R"("clips": [{"name": "Idle"}], "parameters": [{"name": "Run", "type": "Bool"}], )";
  struct Case {
    std::string text;
    const char* expected;
  };
  // The expected place is a JSON pointer to the fault. A state that names no clip takes the clip
  // of its own name, which is why Walk fails at /states/0/clip though its text has no such field.
  const Case cases[] = {
      {R"({"states": []})", "at /states: expected at least one state"},
      {"{" + clips + R"("states": [{"name": "Walk"}]})",
       "at /states/0/clip: no clip named \"Walk\" (clips: Idle)"},
      {"{" + clips + R"("states": [{"name": "Idle"}, {"name": "Idle"}]})",
       "at /states/1/name: state \"Idle\" is listed twice"},
      {"{" + clips +
           R"("states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Run"}]})",
       "at /transitions/0/to: no state named \"Run\""},
      {"{" + clips +
           R"("states": [{"name": "Idle"}], "transitions": [{"from": "AnyState", "to": "Idle",
        "conditions": [{"parameter": "Jump"}]}]})",
       "at /transitions/0/conditions/0/parameter: no parameter named \"Jump\""},
      {"{" + clips + R"("states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Idle",
        "conditions": [{"parameter": "Run", "mode": "Greater"}]}]})",
       "at /transitions/0/conditions/0/mode: this mode cannot test parameter \"Run\""},
      {"{" + clips + R"("states": [{"name": "Idle", "motion": "Idle"}]})",
       "at /states/0/motion: unknown field \"motion\""},
      {"{" + clips + R"("states": [{"name": "Idle"}], "defaultState": "Run"})",
       "at /defaultState: no state named \"Run\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimatorControllerAsset::Parse(c.text, "hero.json", "Hero", error)) << c.text;
    EXPECT_EQ(error.rfind("hero.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(AnimatorRegistrationTest, ControllerCanBeWrittenInlineInAScene) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  const engine::ComponentType* type = registry.Find("Animator");
  ASSERT_NE(type, nullptr);
  const auto* field = type->FindField("definition");
  ASSERT_NE(field, nullptr) << type->FieldNames();
  Animator animator;
  engine::NoReferencesContext ctx;
  field->read(animator, engine::Json::parse(R"({"clips": [{"name": "Open", "length": 0.5}],
                                                "states": [{"name": "Open"}]})"),
              ctx);
  ASSERT_TRUE(animator.controller);
  EXPECT_EQ(animator.controller->States()[0].clip->length, 0.5f);
  // Open is a state here but no clip has that name, so the read throws instead of leaving a state
  // without a clip.
  EXPECT_THROW(field->read(animator, engine::Json::parse(R"({"states": [{"name": "Open"}]})"), ctx),
               engine::FieldError);
}

}  // namespace
