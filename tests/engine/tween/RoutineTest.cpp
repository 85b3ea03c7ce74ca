// Routines: waits, synchronous first run, and ending with their owner.

#include <memory>
#include <stdexcept>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/tween/Routine.h"
#include "engine/tween/RoutineRunner.h"
#include "engine/tween/Wait.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::LogCapture;
using engine::Node;
using engine::Routine;
using engine::RoutineHandle;
using engine::TweenHandle;
using engine::Vec3;
using engine::Wait;
using tweentest::TweenFixture;

// Owner for the routines under test; ending it, or its node, must end them too.
class Host : public Component {
  COMPONENT_TYPE(Host)
 public:
  int pulses = 0;
  // A member routine awaiting its own tweens.
  Routine Pulse() {
    // The loop has no exit of its own, so the routine lasts until it is stopped or its owner goes.
    // A pulse counts only after both tweens have finished.
    for (;;) {
      co_await engine::TweenEngine::Instance().Scale(GetNode(), 1.5f, 0.2f);
      co_await engine::TweenEngine::Instance().Scale(GetNode(), 1.0f, 0.2f);
      ++pulses;
    }
  }
};

// Tells the test when the routine's frame is freed.
struct FrameProbe {
  explicit FrameProbe(bool* freed) : freed_(freed) {}
  ~FrameProbe() { *freed_ = true; }
  // A copy would set the flag when it died, while the routine's frame might still be alive.
  FrameProbe(const FrameProbe&) = delete;
  FrameProbe& operator=(const FrameProbe&) = delete;
  bool* freed_;
};

// Marks the scaled time at its start and after each wait.
Routine MarkEvery(const Engine* engine, std::vector<double>* marks, float seconds, int times,
                  bool* freed) {
  // The probe is a local of the coroutine, so it is destroyed both when the body finishes and when
  // the frame is destroyed at a wait. If the body never starts, there is no probe and the flag
  // stays as it was.
  const FrameProbe probe(freed);
  marks->push_back(engine->time.Elapsed());
  for (int i = 0; i < times; ++i) {
    co_await Wait::Seconds(seconds);
    marks->push_back(engine->time.Elapsed());
  }
}

class RoutineTest : public TweenFixture {
 protected:
  Host* host = node->AddComponent<Host>();
  // These members are destroyed before the engine in the base class, so a routine given pointers
  // to them has to be over by the end of its test.
  std::vector<double> marks;
  bool freed = false;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenWaitsScaledSeconds) {
  engine::StartRoutine(*host, MarkEvery(&engine, &marks, 0.5f, 2, &freed));
  ASSERT_EQ(marks.size(), 1u);  // the part before the first wait has run already
  Frames(4, 0.1);
  EXPECT_EQ(marks.size(), 1u);
  Frames(1, 0.1);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[1], 0.5, 1e-6);
  // Each 0.1 s frame now counts as 0.05 s, so the second wait of 0.5 s needs ten frames instead of
  // five.
  engine.time.SetTimeScale(0.5f);
  Frames(9, 0.1);  // 0.45 s of game time
  EXPECT_EQ(marks.size(), 2u);
  Frames(1, 0.1);
  EXPECT_EQ(marks.size(), 3u);
  EXPECT_TRUE(freed);
}

struct EndCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the cases capture nothing.
  void (*end)(Engine&, Node&, Host&);
  bool reactivate;  // show the node again afterwards: the routine must stay ended
};

// RoutineTest already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, OwnerGoingAwayStopsItForGood) {
  RoutineHandle handle = engine::StartRoutine(*host, MarkEvery(&engine, &marks, 0.2f, 5, &freed));
  // Marks fall at 0 and 0.2 s and the next is due at 0.4 s, so at 0.3 s the routine is ended in
  // the middle of a wait.
  Frames(3, 0.1);
  ASSERT_EQ(marks.size(), 2u);
  GetParam().end(engine, *node, *host);
  Frames(20, 0.1);
  // The node is touched again only in the case that leaves it alive; after NodeDestroyed the
  // pointer must not be used.
  if (GetParam().reactivate) node->SetActive(true);
  Frames(20, 0.1);
  EXPECT_EQ(marks.size(), 2u);
  EXPECT_TRUE(freed);
  EXPECT_FALSE(handle.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEndTest,
    ::testing::Values(
        EndCase{"NodeDestroyed", [](Engine& e, Node& n, Host&) { e.Destroy(&n); }, false},
        EndCase{"OwnerDestroyed", [](Engine& e, Node&, Host& h) { e.Destroy(&h); }, false},
        EndCase{"NodeDeactivated", [](Engine&, Node& n, Host&) { n.SetActive(false); }, true},
        EndCase{"Stopped", [](Engine&, Node&, Host& h) { engine::StopAllRoutines(h); }, false}),
    tweentest::CaseName());

TEST_F(RoutineTest, StoppedFromInsideItselfEndsAtItsNextSuspension) {
  RoutineHandle self;
  // The state comes in through parameters because they are copied into the coroutine frame, while
  // captures would stay behind in the lambda object.
  auto body = [](RoutineHandle* me, std::vector<double>* out) -> Routine {
    out->push_back(1);
    co_await Wait::NextFrame();
    // The handle is already assigned by now: the first run stopped at the wait above, StartRoutine
    // returned, and this line runs a frame later. Stop doesn't cut off running code, so 2 is still
    // recorded and 3 is not.
    me->Stop();
    out->push_back(2);
    co_await Wait::NextFrame();
    out->push_back(3);
  };
  self = engine::StartRoutine(*host, body(&self, &marks));
  Frames(5, 0.1);
  EXPECT_EQ(marks, (std::vector<double>{1, 2}));
  EXPECT_FALSE(self.IsRunning());
}

Routine FrameByFrame(const Engine* engine, std::vector<double>* frames) {
  for (int i = 0; i < 3; ++i) {
    frames->push_back(static_cast<double>(engine->time.FrameCount()));
    co_await Wait::NextFrame();
  }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  engine::StartRoutine(*host, FrameByFrame(&engine, &marks));  // between frames: frame 0 next
  Frames(4, 0.1);
  // The first 0 comes from the run inside StartRoutine, the second from the resume in frame 0, and
  // the 1 from frame 1; frame 2 only leaves the loop.
  EXPECT_EQ(marks, (std::vector<double>{0, 0, 1}));
}

Routine AwaitTween(TweenHandle tween, const Engine* engine, std::vector<double>* marks) {
  co_await tween;
  marks->push_back(static_cast<double>(engine->time.FrameCount()));
}

TEST_F(RoutineTest, WaitsForATweenToComplete) {
  TweenHandle move = tweens.Move(*node, Vec3(1, 0, 0), 0.3f);
  engine::StartRoutine(*host, AwaitTween(move, &engine, &marks));
  Frames(3, 0.1);  // frames 0..2: the tween completes in frame 2's tween phase
  EXPECT_TRUE(marks.empty());
  Frames(1, 0.1);
  EXPECT_EQ(marks, (std::vector<double>{3}));
  // A finished or killed tween lets the routine through at once.
  engine::StartRoutine(*host, AwaitTween(move, &engine, &marks));
  // No frame has run since the second start, so the push happened inside StartRoutine.
  EXPECT_EQ(marks.size(), 2u);
}

TEST_F(RoutineTest, MemberRoutineAwaitsItsTweensInTurn) {
  engine::StartRoutine(*host, host->Pulse());
  // Frames 0-1 grow, frame 2 resumes and starts the shrink, which moves in
  // frames 3-4; frame 5 resumes again.
  Frames(5, 0.1);
  EXPECT_EQ(node->LocalScale(), Vec3(1.0f));
  // The shrink has landed, but the count comes after its co_await and has to wait for the resume.
  EXPECT_EQ(host->pulses, 0);
  Frames(1, 0.1);
  EXPECT_EQ(host->pulses, 1);
}

Routine AwaitFlag(const bool* flag, std::vector<double>* marks) {
  // The lambda copies the pointer, not the flag, so each check reads the test's current value; the
  // flag must outlive the wait.
  co_await Wait::Until([flag] { return *flag; });
  marks->push_back(1);
}

TEST_F(RoutineTest, WaitsUntilAConditionHolds) {
  bool flag = false;
  engine::StartRoutine(*host, AwaitFlag(&flag, &marks));
  Frames(3, 0.1);
  EXPECT_TRUE(marks.empty());
  flag = true;
  Frames(1, 0.1);
  EXPECT_EQ(marks.size(), 1u);
}

Routine Throws() {
  co_await Wait::NextFrame();
  // Thrown after a wait, so the exception leaves the body during a frame and not during
  // StartRoutine.
  throw std::runtime_error("the data was missing");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAMessage) {
  LogCapture log;
  RoutineHandle h = engine::StartRoutine(*host, Throws());
  Frames(2, 0.1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.ContainsFragment("the data was missing"));
  // The message also names the owner's node, which the fixture calls Target.
  EXPECT_TRUE(log.ContainsFragment("Target"));
}

TEST_F(RoutineTest, StartingOnAnInactiveNodeIsRefused) {
  LogCapture log;
  node->SetActive(false);
  // Calling MarkEvery only creates the routine. Its body is left for StartRoutine to run, so a
  // refusal leaves no marks.
  RoutineHandle h = engine::StartRoutine(*host, MarkEvery(&engine, &marks, 0.1f, 1, &freed));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(marks.empty());  // none of the body ran
  EXPECT_TRUE(log.ContainsFragment("inactive"));
}

TEST_F(RoutineTest, EngineShutdownFreesSuspendedRoutines) {
  // Declared outside the inner scope because the probe writes to it while the engine is being
  // destroyed. The wait of 10 s is still pending after the single frame.
  bool scopedFreed = false;
  {
    testsupport::StandardTestEngine scoped;
    Host* h = scoped.GetScene().CreateRoot("Host")->AddComponent<Host>();
    engine::StartRoutine(*h, MarkEvery(&scoped, &marks, 10.0f, 1, &scopedFreed));
    scoped.Frame(0.1);
  }
  EXPECT_TRUE(scopedFreed);
}

}  // namespace
