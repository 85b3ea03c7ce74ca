// Killing, completing, restarting, targets and handles.

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenPool.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Ease;
using engine::LogCapture;
using engine::LogLevel;
using engine::Node;
using engine::Ref;
using engine::TweenHandle;
using engine::Vec3;
using tweentest::TweenFixture;

// Time passes in these tests only through Frames, so each one can act on a tween between two known
// moments. A typical test starts tweens on the fixture's node, runs some frames, then kills,
// restarts or destroys something, and runs more frames to show what no longer happens. Callbacks
// count into locals captured by reference.
class TweenControlTest : public TweenFixture {};

TEST_F(TweenControlTest, KillAllOfANodeStopsOnlyItsTweensWhereTheyAre) {
  Node* other = engine.GetScene().CreateRoot("Other");
  float tied = 0.0f;
  int completes = 0;
  tweens.Move(*node, Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  tweens.Scale(*node, 2.0f, 1.0f);
  // A value tween has no node of its own. The last argument ties it to one, which is why KillAll
  // counts three tweens and not two.
  tweens.To<float>([&] { return tied; }, [&](float v) { tied = v; }, 1.0f, 1.0f, node);
  TweenHandle kept = tweens.Move(*other, Vec3(0, 5, 0), 1.0f);
  Frames(5, 0.1);
  // Read before the kill, so that the later comparison would catch a jump to the end as well as
  // further movement.
  const Vec3 at = node->Position();
  const float tiedAt = tied;

  EXPECT_TRUE(tweens.IsTweening(*node));
  EXPECT_EQ(tweens.KillAll(*node), 3);
  EXPECT_FALSE(tweens.IsTweening(*node));
  EXPECT_TRUE(tweens.IsTweening(*other));
  Frames(10, 0.1);
  EXPECT_EQ(node->Position(), at);
  // Half of the way: 10 units in 1 s, evenly paced, after five frames of 0.1 s.
  EXPECT_NEAR(at.x, 5.0f, 1e-4f);
  EXPECT_EQ(tied, tiedAt);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(other->Position(), Vec3(0, 5, 0));
  // This one ended by finishing, not by the kill: 15 frames of 0.1 s outlast its 1 s.
  EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenControlTest, KillAllWithCompleteJumpsToTheEndsAndCallsBack) {
  int completes = 0;
  tweens.Move(*node, Vec3(3, 0, 0), 1.0f).OnComplete([&] { ++completes; });
  // Only 0.2 s pass before the kill, so this tween is still waiting out its delay of 1 s.
  // Completing it must still set the end scale and call back.
  tweens.Scale(*node, 0.5f, 2.0f).SetDelay(1.0f).OnComplete([&] { ++completes; });
  Frames(2, 0.1);
  EXPECT_EQ(tweens.KillAll(*node, true), 2);
  EXPECT_EQ(node->Position(), Vec3(3, 0, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(0.5f));
  EXPECT_EQ(completes, 2);
  Frames(3, 0.1);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenControlTest, KilledTweenNeverCompletesAndItsHandleGoesQuiet) {
  int completes = 0;
  TweenHandle h = tweens.Move(*node, Vec3(1, 0, 0), 0.3f).OnComplete([&] { ++completes; });
  Frames(1, 0.1);
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  Frames(5, 0.1);
  EXPECT_EQ(completes, 0);
  // Every call on a dead handle is harmless.
  h.Kill(true);
  h.Restart();
  h.Play();
  // The setters still return a handle when the tween is dead, so a chain can go on. The callback
  // given here must not run.
  h.SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  Frames(5, 0.1);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenControlTest, AFinishedTweensBlockGoesToTheNextOnlyOnceNoHandleHoldsIt) {
  TweenHandle old = tweens.Scale(*node, 2.0f, 0.2f);
  Frames(5, 0.1);
  ASSERT_FALSE(old.IsActive());
  // A handle still held keeps its block: the next tween gets another, and the
  // old handle cannot reach it.
  TweenHandle next = tweens.Scale(*node, 3.0f, 0.2f);
  old.Kill();
  EXPECT_TRUE(next.IsActive());
  Frames(5, 0.1);
  EXPECT_EQ(node->LocalScale(), Vec3(3.0f));
  // With every handle gone the blocks wait in the pool, and new tweens take them.
  old = TweenHandle();
  next = TweenHandle();
  // Compared as a difference further down, because the pool may already hold blocks from other
  // tweens. The two just released are the least it must have.
  const std::size_t waiting = engine::TweenPool::Waiting();
  EXPECT_GE(waiting, 2u);
  tweens.Scale(*node, 1.0f, 0.2f);
  tweens.Scale(*node, 1.0f, 0.2f);
  EXPECT_EQ(engine::TweenPool::Waiting(), waiting - 2);
}

TEST_F(TweenControlTest, CallbacksMayKillTheirOwnTween) {
  float a = 0.0f;
  int updates = 0;
  int completes = 0;
  TweenHandle self;
  self = tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
             .OnUpdate([&] {
               // The lambda captures self by reference and reads it only when a frame runs, by
               // which time the assignment above has happened. Capturing by value would copy the
               // empty handle.
               if (++updates == 2) self.Kill();
             })
             .OnComplete([&] { ++completes; });
  Frames(6, 0.1);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completes, 0);
  EXPECT_LT(a, 1.0f);
}

TEST_F(TweenControlTest, KillWithCompleteFromItsOwnUpdateEndsItProperly) {
  float a = 0.0f;
  int completes = 0;
  bool asked = false;
  TweenHandle self;
  self = tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 4.0f, 1.0f)
             .OnUpdate([&] {
               // Asks only once, so an update caused by the jump to the end cannot start a second
               // kill from inside the first.
               if (asked) return;
               asked = true;
               self.Kill(true);
             })
             .OnComplete([&] { ++completes; });
  Frames(3, 0.1);
  // Three frames cover only 0.3 s of the 1 s, so just the jump to the end can have brought the
  // value to 4.
  EXPECT_EQ(a, 4.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenControlTest, CallbacksMayStartAndKillOtherTweens) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  TweenHandle tb = tweens.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 5.0f);
  tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.2f).OnComplete([&] {
    // Kills a tween of the same engine while that engine is in the middle of its own tween phase,
    // and the next line adds one there too. Neither may upset the pass that is running.
    tb.Kill();
    tweens.To<float>([&] { return c; }, [&](float v) { c = v; }, 2.0f, 0.2f);
  });
  Frames(2, 0.1);
  // The 5 s tween is far from its end, so a value that stays put from here on can only be due to
  // the kill.
  const float bAt = b;
  EXPECT_EQ(c, 0.0f);  // made during the tween phase: first moves next frame
  Frames(3, 0.1);
  EXPECT_EQ(b, bAt);
  EXPECT_EQ(c, 2.0f);
}

TEST_F(TweenControlTest, DestroyedTargetStopsTheTweenWithoutEffectOrCallbacks) {
  Node* doomed = engine.GetScene().CreateRoot("Doomed");
  std::vector<std::string> calls;
  float tied = 0.0f;
  TweenHandle move = tweens.Move(*doomed, Vec3(1, 1, 1), 0.5f)
                         .OnUpdate([&] { calls.push_back("update"); })
                         .OnComplete([&] { calls.push_back("complete"); });
  tweens.To<float>([&] { return tied; }, [&](float v) { tied = v; }, 1.0f, 0.5f, doomed)
      .OnComplete([&] { calls.push_back("tied complete"); });
  Frames(2, 0.1);
  // Drops the updates from before the destruction, so whatever is in the list at the end was
  // called after it.
  calls.clear();
  const float tiedAt = tied;
  engine.Destroy(doomed);  // queued: gone for tweens at once
  Frames(6, 0.1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(tied, tiedAt);
  EXPECT_FALSE(move.IsActive());
  // The tied value tween is gone as well, though it never touched the node itself.
  EXPECT_EQ(tweens.ActiveTweenCount(), 0u);
}

TEST_F(TweenControlTest, KeptAliveTweenCanBeRestartedAfterCompletion) {
  int completes = 0;
  TweenHandle punch =
      tweens.Move(*node, Vec3(2, 0, 0), 0.2f).SetKeepAlive().OnComplete([&] { ++completes; });
  punch.Pause();  // made paused, started on demand
  Frames(3, 0.1);
  EXPECT_EQ(node->Position(), Vec3(0.0f));
  punch.Restart();
  Frames(3, 0.1);
  EXPECT_EQ(node->Position(), Vec3(2, 0, 0));
  EXPECT_TRUE(punch.IsComplete());
  // After completion a tween that is kept alive is both complete and active: its handle still
  // works, but the node no longer counts as being tweened.
  EXPECT_TRUE(punch.IsActive());
  EXPECT_FALSE(tweens.IsTweening(*node));

  node->SetPosition(Vec3(9, 9, 9));  // the start value is kept from the first run
  punch.Restart();
  // No frame has run since Restart, so the call itself puts the start value back, and it is the
  // first run's 0 and not the 9 set just above.
  EXPECT_EQ(node->Position(), Vec3(0.0f));
  Frames(3, 0.1);
  EXPECT_EQ(node->Position(), Vec3(2, 0, 0));
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenControlTest, TweenNotKeptAliveCannotBeRestartedAfterCompletion) {
  TweenHandle h = tweens.Move(*node, Vec3(2, 0, 0), 0.2f);
  Frames(3, 0.1);
  // A place that is neither start nor end of the tween, so a restart that did anything would show.
  node->SetPosition(Vec3(7, 0, 0));
  h.Restart();
  Frames(3, 0.1);
  EXPECT_EQ(node->Position(), Vec3(7, 0, 0));
}

TEST_F(TweenControlTest, RestartFromItsOwnCompletionLoopsSafely) {
  int completes = 0;
  TweenHandle self;
  self = tweens.Scale(*node, 3.0f, 0.2f).SetKeepAlive().OnComplete([&] {
    // The first completion and two restarts make three runs. On the third call 3 < 3 is false and
    // the loop ends. SetKeepAlive is what lets the handle restart a tween that has completed.
    if (++completes < 3) self.Restart();
  });
  Frames(20, 0.05);
  EXPECT_EQ(completes, 3);
  EXPECT_EQ(node->LocalScale(), Vec3(3.0f));
}

TEST_F(TweenControlTest, TweensOfAChildDieWithTheDestroyedParent) {
  Node* parent = engine.GetScene().CreateRoot("Level");
  Node* child = parent->CreateChild("Plug");
  int updates = 0;
  tweens.MoveLocal(*child, Vec3(1, 0, 0), 1.0f).OnUpdate([&] { ++updates; });
  Frames(1, 0.1);
  engine.Destroy(parent);
  // Read after Destroy but before another frame, so one more update would be noticed.
  const int before = updates;
  Frames(3, 0.1);
  EXPECT_EQ(updates, before);
}

TEST_F(TweenControlTest, ShutdownWithRunningTweensIsQuiet) {
  // Held by pointer so that the engine can be destroyed in the middle of the test, while the
  // counter its callback refers to is still there.
  auto scoped = std::make_unique<testsupport::StandardTestEngine>();
  Node* n = scoped->GetScene().CreateRoot("N");
  int calls = 0;
  engine::TweenEngine::Instance().Move(*n, Vec3(1, 0, 0), 1.0f).OnComplete([&] { ++calls; });
  // Runs 0.1 s of the 1 s, so the tween is still active when the engine goes away. Shutting down
  // must not count as completing.
  scoped->Frame(0.1);
  scoped.reset();
  EXPECT_EQ(calls, 0);
}

}  // namespace
