// Delayed actions: order, timing, and ending with their owner.

#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/ActionSequence.h"

namespace {

using engine::ActionSequence;
using engine::Component;
using tweentest::TweenFixture;

class Owner : public Component {
  COMPONENT_TYPE(Owner)
};

class ActionSequenceTest : public TweenFixture {
 protected:
  // Runs after the TweenFixture part is built, so node already exists here.
  Owner* owner = node->AddComponent<Owner>();
  std::vector<double> at;
  // Records the engine's time at each call, so the vector shows both how often and when the
  // callbacks ran.
  std::function<void()> Mark() {
    return [this] { at.push_back(engine.time.Elapsed()); };
  }
};

TEST_F(ActionSequenceTest, DelayCallsBackOnceAfterItsTime) {
  ActionSequence::Delay(0.5f, Mark()).Start(*owner);
  Frames(4, 0.1);
  EXPECT_TRUE(at.empty());
  // Runs on to 1.0, well past 0.5, so a second call would show.
  Frames(6, 0.1);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0], 0.5, 1e-6);
}

TEST_F(ActionSequenceTest, DelayWhoseOwnerIsDestroyedNeverCallsBack) {
  ActionSequence::Delay(0.3f, Mark()).Start(*owner);
  Frames(2, 0.1);
  // Time stands at 0.2, before the delay of 0.3 is over; the owner goes with its node.
  engine.Destroy(node);
  Frames(5, 0.1);
  EXPECT_TRUE(at.empty());
}

TEST_F(ActionSequenceTest, StepsRunInOrderAndDelaysCarryLeftoverTime) {
  ActionSequence::Sequence()
      .Callback(Mark())
      .Delay(0.15f)
      .Callback(Mark())
      .Delay(0.15f)
      .Callback(Mark())
      .Start(*owner);
  Frames(5, 0.1);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.1, 1e-6);
  // The first 0.15 is passed in the frame ending at 0.2, and the 0.05 left over counts towards the
  // next delay.
  EXPECT_NEAR(at[1], 0.2, 1e-6);
  EXPECT_NEAR(at[2], 0.3, 1e-6);  // 0.15 + 0.15 from the start, not 0.4
}

TEST_F(ActionSequenceTest, CallbackThatDestroysTheOwnerStopsTheRest) {
  ActionSequence::Sequence()
      .Callback(Mark())
      .Callback([this] { engine.Destroy(owner); })
      .Callback(Mark())
      .Delay(0.1f)
      .Callback(Mark())
      .Start(*owner);
  Frames(4, 0.1);
  // The second Mark has no delay before it, so even within the same frame nothing may run after
  // the destroy.
  EXPECT_EQ(at.size(), 1u);
}

TEST_F(ActionSequenceTest, ActionsKeepRunningOnAHiddenOwner) {
  ActionSequence::Delay(0.2f, Mark()).Start(*owner);
  node->SetActive(false);
  Frames(3, 0.1);
  EXPECT_EQ(at.size(), 1u);
}

TEST_F(ActionSequenceTest, ScaledTimeDrivesTheDelays) {
  ActionSequence::Delay(0.2f, Mark()).Start(*owner);
  engine.time.SetTimeScale(0.0f);
  // These five frozen frames count for nothing; the full 0.2 is still due afterwards.
  Frames(5, 0.1);
  EXPECT_TRUE(at.empty());
  engine.time.SetTimeScale(1.0f);
  Frames(2, 0.1);
  EXPECT_EQ(at.size(), 1u);
}

}  // namespace
