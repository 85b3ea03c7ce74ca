/*
 * Runs a timer that calls back once per interval, either by stepping engine frames or by handing
 * it time directly through AddInterval. The callbacks raise the fixture's fired and completed
 * counters, which the tests compare with the time that has passed. The cases cover counted,
 * endless, delayed and waiting timers, as well as stopping and restarting.
 */
#include "game/ui/Timer.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "support/StandardTestEngine.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  TimerTest() {
    auto node = engine::Node::CreateDetached("Timer");
    timer = node->AddComponent<game::Timer>();
    engine.GetScene().AddRoot(std::move(node));
  }
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
  }
  testsupport::StandardTestEngine engine;
  game::Timer* timer = nullptr;
  int fired = 0;
  int completed = 0;
};

TEST_F(TimerTest, ACountedTimerFiresItsCountThenStopsAndCompletesOnce) {
  int calledWithTimer = 0;
  timer->Set(
      1.0f, 3, [this] { ++fired; }, [this] { ++completed; });
  timer->onCompleteCall = [&](game::Timer& t) {
    EXPECT_EQ(&t, timer);
    EXPECT_EQ(completed, 0);  // the call runs before the list
    ++calledWithTimer;
  };
  // Five seconds would be enough for more than three firings, so a count of 3 shows that the timer
  // stopped itself.
  Frames(50, 0.1);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(calledWithTimer, 1);
  EXPECT_FALSE(timer->isEnabled);
}

TEST_F(TimerTest, ALongFrameFiresOnceAndTheNextIntervalCountsFromThatFiring) {
  timer->Set(true, 1.0f, [this] { ++fired; });
  // One step of 3.5 s covers three intervals but fires once and sets lastTime to 3.5. The next
  // firing is due at 4.5, so 4.4 is still too early.
  timer->AddInterval(3.5f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer->lastTime, 3.5f);
  timer->AddInterval(0.9f);
  EXPECT_EQ(fired, 1);
  timer->AddInterval(0.1f);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, NothingFiresBeforeTheDelay) {
  timer->Set(true, 1.0f, [this] { ++fired; });
  timer->delay = 2.5f;
  // 24 frames reach 2.4 s, short of the 2.5 s delay, and two more reach 2.6 s. The interval of 1 s
  // has long passed by then, so the delay is what holds the firing back.
  Frames(24, 0.1);
  EXPECT_EQ(fired, 0);
  Frames(2, 0.1);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, AWaitingTimerFiresOnlyOnAFrameAfterTheGoWhileAFiringIsDue) {
  timer->Set(1.0f, true, [this] { ++fired; });
  timer->ToStart();
  // A go given before anything is due is dropped, with that frame's time.
  timer->IsToInvoke();
  Frames(1, 0.5);
  EXPECT_FALSE(timer->isToInvoke);
  EXPECT_EQ(timer->currentTime, 0.0f);
  Frames(10, 0.1);
  EXPECT_TRUE(timer->isCanToInvoke);
  EXPECT_EQ(fired, 0);
  const float heldAt = timer->currentTime;
  Frames(5, 0.1);  // time stands while the firing waits
  EXPECT_EQ(timer->currentTime, heldAt);
  EXPECT_EQ(fired, 0);
  // The go only sets a flag; the firing itself happens in the next frame's update.
  timer->IsToInvoke();
  EXPECT_EQ(fired, 0);
  Frames(1, 0.1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer->isCanToInvoke);
  EXPECT_FALSE(timer->isToInvoke);
}

TEST_F(TimerTest, StopHoldsAndRestartBeginsAgain) {
  timer->Set(true, 1.0f, [this] { ++fired; });
  Frames(15, 0.1);
  EXPECT_EQ(fired, 1);
  timer->Stop();
  Frames(20, 0.1);
  EXPECT_EQ(fired, 1);
  timer->Restart();
  EXPECT_EQ(timer->currentCount, 0);
  EXPECT_EQ(timer->currentTime, 0.0f);
  Frames(10, 0.1);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, AnIntervalCallbackMayReplaceTheTimersCallbacks) {
  // The callback replaces itself while it is running, so the timer must keep the running one alive
  // until it returns. The first firing adds 1 and the second, at about 2 s, adds 10 through the
  // new callback.
  timer->Set(true, 1.0f, [this] {
    ++fired;
    timer->Set(true, 1.0f, [this] { fired += 10; });
  });
  Frames(21, 0.1);
  EXPECT_EQ(fired, 11);
}

}  // namespace
