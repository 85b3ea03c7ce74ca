/*
 * Checks, on a small character with three states, that events can be registered on animation clips
 * by time and name, that a wrapper component passes its calls on to an animator, and that an IK
 * component steers the hands. Tests set state, advance whole frames, then read the animator, the
 * clip or the captured log. The event registry is static, so the fixture empties it before and
 * after a test. Events live on the clip, so animators sharing a controller share them too.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/visual/AniEventMessage.h"
#include "game/visual/AnimationController_Base.h"
#include "game/visual/AnimatorController.h"
#include "game/visual/IK.h"
#include "game/demo/PlayerAniCon.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::AvatarIKGoal;

// Frames of 0.125 s keep the clip times exact in binary.
constexpr double kFrame = 0.125;

// Neither Run nor Attack has a transition back to Idle, so getting there again takes an explicit
// cross-fade. Transitions of duration 0 let one frame be enough to reach the new state.
constexpr const char* kHero = R"({
  "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Attack", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Run", "length": 0.5, "loop": true},
            {"name": "Attack", "length": 1.0}],
  "states": [{"name": "Idle"}, {"name": "Run"}, {"name": "Attack"}],
  "transitions": [
    {"from": "Idle", "to": "Run", "duration": 0, "conditions": [{"parameter": "Run", "mode": "If"}]},
    {"from": "AnyState", "to": "Attack", "duration": 0, "conditions": [{"parameter": "Attack", "mode": "If"}]}
  ]
})";

// Counts the clip callbacks it is sent, by name.
class HitCounter : public engine::Component, public engine::AnimationEventReceiver {
  COMPONENT_TYPE(HitCounter)
 public:
  std::map<std::string, int> calls;
  bool OnAnimationEvent(const engine::AnimationEvent& event) override {
    ++calls[event.functionName];
    return true;
  }
};

class AnimationHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnimatorController::aniEvent_Dic.clear();
    character = engine.GetScene().CreateRoot("Hero");
    animator = AddAnimator(*character);
  }
  void TearDown() override { AnimatorController::aniEvent_Dic.clear(); }

  // Parses the asset anew on each call, so two animators made here have separate clips under the
  // same names. A parse error fails the test but does not stop it.
  engine::Animator* AddAnimator(engine::Node& node) {
    std::string error;
    auto controller = engine::AnimatorControllerAsset::Parse(kHero, "hero.json", "Hero", error);
    EXPECT_TRUE(controller) << error;
    auto* a = node.AddComponent<engine::Animator>();
    a->controller = controller;
    return a;
  }
  std::shared_ptr<engine::AnimationClip> Clip(const char* name) const {
    return AnimatorController::GetAnimationClip(*animator, name);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  testsupport::StandardTestEngine engine;
  engine::Node* character = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimationHelpersTest, RegistrationsAddOneEventPerTimeAndName) {
  struct Case {
    const char* what;
    std::vector<AniEventMessage> added;
    std::size_t events;
    AniEventMessage recorded;
  };
  // The record is the last message passed in, even when it added no event: in the fifth row the
  // second Hit at 0.5 leaves two events but replaces Swoosh in the record. Duplicates therefore
  // have to be looked for among the clip's events, not just in the record.
  const Case cases[] = {
      {"one message", {{0.5f, "Hit"}}, 1, {0.5f, "Hit"}},
      {"the same message twice", {{0.5f, "Hit"}, {0.5f, "Hit"}}, 1, {0.5f, "Hit"}},
      {"the same name at another time", {{0.5f, "Hit"}, {0.75f, "Hit"}}, 2, {0.75f, "Hit"}},
      {"another name at the same time", {{0.5f, "Hit"}, {0.5f, "Swoosh"}}, 2, {0.5f, "Swoosh"}},
      {"a message again after another replaced its record",
       {{0.5f, "Hit"}, {0.75f, "Swoosh"}, {0.5f, "Hit"}},
       2,
       {0.5f, "Hit"}},
      {"a time at the clip's very end", {{1.0f, "Done"}}, 1, {1.0f, "Done"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const AniEventMessage& m : c.added)
      AnimatorController::AddAnimatorEvent(*animator, "Attack", m);
    const auto clip = Clip("Attack");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Events().size(), c.events);
    ASSERT_EQ(AnimatorController::aniEvent_Dic.count(clip), 1u);
    EXPECT_EQ(AnimatorController::aniEvent_Dic.at(clip), c.recorded);
    EXPECT_TRUE(Clip("Idle")->Events().empty()) << "other clips are left alone";
    // The rows all register on the same Attack clip, so it is emptied here; otherwise the next row
    // would start with events already present and its count would be off.
    AnimatorController::ClearClipEvent(*clip);
  }
}

TEST_F(AnimationHelpersTest, AddedEventsCallTheirNamedCallbackOnTheCharacter) {
  auto* counter = character->AddComponent<HitCounter>();
  AnimatorController::AddAnimatorEvent(*animator, "Idle", {0.5f, "Step"});
  Frames(16);  // two passes of the 1 s idle loop
  // Sixteen frames of 0.125 s make 2 s, and the loop reaches the event at 0.5 s and 1.5 s, hence
  // two calls.
  EXPECT_EQ(counter->calls["Step"], 2);

  // A clip is shared: a second character playing it gets the event without registering it.
  engine::Node* other = engine.GetScene().CreateRoot("Twin");
  engine::Animator* twin = other->AddComponent<engine::Animator>();
  // Assigning the pointer instead of parsing again is what makes both animators play the same clip
  // object.
  twin->controller = animator->controller;
  auto* twinCounter = other->AddComponent<HitCounter>();
  Frames(8);
  EXPECT_EQ(twinCounter->calls["Step"], 1);
  // Eight more frames take the first character from 2 s to 3 s, past 2.5 s, for its third call,
  // while the twin reaches 0.5 s for the first time.
  EXPECT_EQ(counter->calls["Step"], 3);
}

TEST_F(AnimationHelpersTest, ATimeBeyondTheClipAddsNothingAndSaysSoInTwoLines) {
  engine::LogCapture log;
  // Run lasts 0.5 s, so 0.75 is refused. A time equal to the length is still accepted, as the 1.0
  // row on Attack shows, so only strictly later times count as beyond the clip.
  AnimatorController::AddAnimatorEvent(*animator, "Run", {0.75f, "Step"});
  EXPECT_TRUE(Clip("Run")->Events().empty());
  EXPECT_TRUE(AnimatorController::aniEvent_Dic.empty());
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "Run---------Time:  0.5");
  EXPECT_EQ(log.Lines()[1].text, "传入的时间比AnimationClip的动画时间长");
}

TEST_F(AnimationHelpersTest, AClipTheControllerLacksIsReported) {
  engine::LogCapture log;
  AnimatorController::AddAnimatorEvent(*animator, "Jump", {0.1f, "Step"});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "The clip is null!!!");
  EXPECT_TRUE(AnimatorController::aniEvent_Dic.empty());
  EXPECT_FALSE(AnimatorController::GetAnimationClip(*animator, "Jump"));
  EXPECT_EQ(AnimatorController::GetAnimationClip(*animator, "Run")->length, 0.5f);
}

TEST_F(AnimationHelpersTest, ClearingEveryClipLogsOnceAndLetsTheSameEventsBeAddedAgain) {
  AnimatorController::AddAnimatorEvent(*animator, "Idle", {0.5f, "Step"});
  AnimatorController::AddAnimatorEvent(*animator, "Attack", {0.25f, "Hit"});
  // The capture starts after the registrations, so the single line comes from the clear, although
  // the asset has three clips.
  engine::LogCapture log;
  AnimatorController::ClearAllClipEvent(*animator, nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.ContainsFragment("Clear All Clip Event!"));
  for (const auto& clip : animator->AnimationClips()) EXPECT_TRUE(clip->Events().empty());
  EXPECT_TRUE(AnimatorController::aniEvent_Dic.empty());

  AnimatorController::AddAnimatorEvent(*animator, "Attack", {0.25f, "Hit"});
  EXPECT_EQ(Clip("Attack")->Events().size(), 1u) << "a cleared record blocks nothing";
}

TEST_F(AnimationHelpersTest, RecordsOfClipsThatAreGoneDoNotHoldThemOrBlockNewOnes) {
  std::weak_ptr<engine::AnimationClip> gone;
  {
    engine::Node* extra = engine.GetScene().CreateRoot("Extra");
    engine::Animator* a = AddAnimator(*extra);
    AnimatorController::AddAnimatorEvent(*a, "Idle", {0.5f, "Step"});
    gone = AnimatorController::GetAnimationClip(*a, "Idle");
    // The node takes its animator and that animator's own controller with it, so a clip that
    // survived this would have to be held by the registry. The weak pointer only watches.
    engine.DestroyImmediate(extra);
  }
  EXPECT_TRUE(gone.expired()) << "the registry keeps no clip alive";
  AnimatorController::AddAnimatorEvent(*animator, "Idle", {0.5f, "Step"});
  EXPECT_EQ(Clip("Idle")->Events().size(), 1u);
  // A count of 1 means the dead clip's record has been dropped as well, not left beside the new
  // one.
  EXPECT_EQ(AnimatorController::aniEvent_Dic.size(), 1u);
}

TEST_F(AnimationHelpersTest, TheWrapperDrivesTheAnimatorFoundOnTheNodeOrBelow) {
  struct Case {
    const char* what;
    bool onChild;
  };
  for (const Case c : {Case{"animator on the node", false}, Case{"animator on a child", true}}) {
    SCOPED_TRACE(c.what);
    engine::Node* root = engine.GetScene().CreateRoot("Player");
    engine::Node* model = c.onChild ? root->CreateChild("Model") : root;
    engine::Animator* a = AddAnimator(*model);
    auto* wrapper = root->AddComponent<PlayerAniCon>();
    // No frame has run yet, so the animator has to be in place before the wrapper is added, and
    // the lookup has to be done by now.
    EXPECT_EQ(wrapper->m_Ani.Get(), a);

    wrapper->SetRun(true);
    EXPECT_TRUE(wrapper->GetAniBool("Run"));
    EXPECT_TRUE(a->GetBool("Run"));
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "Run");

    wrapper->SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "Attack");

    wrapper->AniCrossFade("Idle", 0.25f);
    EXPECT_EQ(a->GetNextStateInfo().name, "Idle");
    // Two frames of 0.125 s cover the 0.25 s fade exactly. Run is still true, so the condition for
    // Idle to Run holds again from here on.
    Frames(2);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "Idle");
    engine.DestroyImmediate(root);
  }
}

TEST_F(AnimationHelpersTest, AWrapperWithoutAnAnimatorSaysSoOnceAndDoesNothing) {
  engine::Node* root = engine.GetScene().CreateRoot("Statue");
  auto* wrapper = root->AddComponent<AnimationController_Base>();
  engine::LogCapture log;
  // The first call is the one that reports, so its name is in the message. The three calls after
  // it must stay silent, and GetAniBool falls back to false.
  wrapper->SetRun(true);
  EXPECT_FALSE(wrapper->GetAniBool("Run"));
  wrapper->AniCrossFade("Idle", 0.1f);
  wrapper->SetTrigger("Attack");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(
      log.ContainsFragment("AnimationController_Base on \"Statue\": SetRun has no animator"));
}

class IKTest : public AnimationHelpersTest {
 protected:
  void SetUp() override {
    AnimationHelpersTest::SetUp();
    left = engine.GetScene().CreateRoot("LeftGrip");
    left->SetPosition({-1.0f, 1.0f, 2.0f});
    right = engine.GetScene().CreateRoot("RightGrip");
    right->SetPosition({1.0f, 1.5f, 2.0f});
    ik = character->AddComponent<IK>();
  }
  engine::Node* left = nullptr;
  engine::Node* right = nullptr;
  IK* ik = nullptr;
};

TEST_F(IKTest, HandsReachForTheirNodesOnlyWhileIKIsOn) {
  struct Case {
    const char* what;
    bool isIK;
    bool followLeft;
    bool followRight;
    float weight;
    engine::Vec3 leftGoal;
    engine::Vec3 rightGoal;
  };
  const engine::Vec3 none(0.0f);
  // The weight follows isIK alone, so a hand with no node still gets weight 1 while its goal stays
  // as it was. With IK off the weights are 0 and the goals are not written, even though both nodes
  // are set.
  const Case cases[] = {
      {"both hands follow", true, true, true, 1.0f, {-1, 1, 2}, {1, 1.5f, 2}},
      {"only the right hand has a node", true, false, true, 1.0f, none, {1, 1.5f, 2}},
      {"no nodes to follow", true, false, false, 1.0f, none, none},
      {"IK off", false, true, true, 0.0f, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Goals persist in the animator from row to row. Resetting them lets an unwritten goal show up
    // as zero instead of as the previous row's grip.
    animator->SetIKPosition(AvatarIKGoal::LeftHand, none);
    animator->SetIKPosition(AvatarIKGoal::RightHand, none);
    ik->isIK = c.isIK;
    ik->leftHandFollowObj = c.followLeft ? left : nullptr;
    ik->rightHandFollowObj = c.followRight ? right : nullptr;
    Frames(1);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), c.weight);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), c.weight);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), c.leftGoal);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), c.rightGoal);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f)
        << "feet are not touched";
  }
}

TEST_F(IKTest, SwitchingIKOffDropsWeightsThatWereOn) {
  // isIK is left at its default here, so the weight of 1 below also pins down that IK starts
  // switched on.
  ik->rightHandFollowObj = right;
  Frames(1);
  ASSERT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
  ik->isIK = false;
  Frames(1);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
}

TEST_F(IKTest, ATrackedNodeIsFollowedAsItMoves) {
  ik->leftHandFollowObj = left;
  Frames(1);
  left->SetPosition({0.0f, 2.0f, 0.0f});
  // The goal is updated when a frame runs, not when the node moves, so a new position needs a
  // frame before it can be checked.
  Frames(1);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), engine::Vec3(0.0f, 2.0f, 0.0f));
  // The test does not clear the follow reference, so IK must notice the destroyed node by itself.
  // The left pointer dangles from here on and must not be used.
  engine.DestroyImmediate(left);
  Frames(1);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), engine::Vec3(0.0f, 2.0f, 0.0f))
      << "a destroyed node leaves the goal where it was";
}

}  // namespace
}  // namespace game
