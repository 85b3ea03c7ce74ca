// Sequences: layout of Append and Join, callbacks, loops and control.

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"

namespace {

using engine::Ease;
using engine::LogCapture;
using engine::LoopType;
using engine::Node;
using engine::QuatFromEuler;
using engine::RotateMode;
using engine::SequenceHandle;
using engine::TweenHandle;
using engine::Vec3;
using tweentest::TweenFixture;

class SequenceTest : public TweenFixture {};

TEST_F(SequenceTest, JoinedTweensRunTogether) {
  std::vector<double> completedAt;
  int updates = 0;
  // Join starts its tween together with the item appended just before it, so both run from 0 to
  // 0.25 s on the sequence's clock.
  tweens.Sequence()
      .Append(tweens.Move(*node, Vec3(0, 2, 0), 0.25f).SetEase(Ease::OutQuint))
      .Join(tweens.Rotate(*node, Vec3(0, 90, 0), 0.25f, RotateMode::Shortest).SetEase(Ease::Linear))
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { completedAt.push_back(engine.time.Elapsed()); });
  Frames(4, 0.05);
  EXPECT_TRUE(completedAt.empty());
  // At 0.2 s the linear turn is 0.2 / 0.25 = 0.8 of the way: 0.8 * 90 = 72 degrees.
  EXPECT_NEAR(node->EulerAngles().y, 72.0f, 1e-3f);
  Frames(1, 0.05);
  ASSERT_EQ(completedAt.size(), 1u);
  EXPECT_NEAR(completedAt[0], 0.25, 1e-6);
  EXPECT_EQ(node->Position(), Vec3(0, 2, 0));
  EXPECT_EQ(node->Rotation(), glm::normalize(QuatFromEuler(Vec3(0, 90, 0))));
  // One update per frame, including the frame that completes the sequence; the callback belongs to
  // the sequence, so two tweens don't double it.
  EXPECT_EQ(updates, 5);
  Frames(5, 0.05);
  EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(SequenceTest, AppendedItemsRunInOrderAndStartWhereTheLastEnded) {
  std::vector<std::string> calls;
  // Builds a callback that records its name with the game time in hundredths of a second. Adding
  // 0.5 rounds before the cast, so 0.3 s gives 30 even if the sum of frames falls slightly short.
  const auto mark = [&](const char* what) {
    return [&calls, &e = engine, what] {
      calls.push_back(std::string(what) + "@" +
                      std::to_string(static_cast<int>(e.time.Elapsed() * 100 + 0.5)));
    };
  };
  tweens.Sequence()
      .Append(tweens.MoveLocal(*node, Vec3(1, 0, 0), 0.2f).OnComplete(mark("first")))
      .AppendCallback(mark("callback"))
      .AppendInterval(0.1f)
      .Append(tweens.MoveLocal(*node, Vec3(0, 0, 1), 0.2f).SetRelative().OnStart(mark("second")))
      .OnComplete(mark("done"));
  Frames(10, 0.1);
  // The first move ends at 0.2 s and the callback has no length, so both share that time in layout
  // order. The interval holds the second move back to 0.3 s, and it ends at 0.5 s.
  const std::vector<std::string> expected = {"first@20", "callback@20", "second@30", "done@50"};
  EXPECT_EQ(calls, expected);
  // The relative move started from the end of the first one.
  EXPECT_EQ(node->LocalPosition(), Vec3(1, 0, 1));
}

TEST_F(SequenceTest, CallbackTimesFollowTheLayout) {
  std::vector<double> at;
  const auto mark = [&] { at.push_back(engine.time.Elapsed()); };
  // The joined Move is over at 0.1 s, but the next item waits for the 0.3 s Scale. The interval
  // then puts the last callback at 0.3 + 0.2 = 0.5 s.
  tweens.Sequence()
      .AppendCallback(mark)
      .Append(tweens.Scale(*node, 2.0f, 0.3f))
      .Join(tweens.Move(*node, Vec3(1, 0, 0), 0.1f))
      .AppendCallback(mark)
      .AppendInterval(0.2f)
      .AppendCallback(mark);
  Frames(10, 0.1);
  ASSERT_EQ(at.size(), 3u);
  // A callback at time zero doesn't fire while the sequence is being built; it has to wait for a
  // frame to advance the timeline.
  EXPECT_NEAR(at[0], 0.1, 1e-6);  // first advance
  EXPECT_NEAR(at[1], 0.3, 1e-6);  // after the longer of the joined pair
  EXPECT_NEAR(at[2], 0.5, 1e-6);
}

struct SequenceLoopCase {
  const char* name;
  LoopType type;
  Vec3 at030;  // 0.05 s into the second loop
  Vec3 final;
};

class SequenceLoopTest : public TweenFixture,
                         public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoopTest, LoopsReplayOrReverseTheTimeline) {
  const SequenceLoopCase& c = GetParam();
  int steps = 0;
  tweens.Sequence()
      .Append(tweens.MoveLocal(*node, Vec3(1, 0, 0), 0.1f).SetEase(Ease::Linear))
      .Append(tweens.MoveLocal(*node, Vec3(1, 1, 0), 0.1f).SetEase(Ease::Linear))
      .AppendInterval(0.05f)
      .SetLoops(2, c.type)
      .OnStepComplete([&] { ++steps; });
  // One loop lasts 0.1 + 0.1 + 0.05 = 0.25 s, so 0.3 s is 0.05 s into the second. Restart is then
  // halfway through the first move, at x = 0.5. Yoyo has only run back through the interval and
  // still stands at the end of the second move.
  Frames(6, 0.05);
  EXPECT_NEAR(glm::length(node->LocalPosition() - c.at030), 0.0f, 1e-4f);
  Frames(6, 0.05);
  // After two loops Restart rests at the end of the timeline, while Yoyo has undone both moves and
  // is back at the origin.
  EXPECT_EQ(node->LocalPosition(), c.final);
  EXPECT_EQ(steps, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Types, SequenceLoopTest,
    ::testing::Values(SequenceLoopCase{"Restart", LoopType::Restart, Vec3(0.5f, 0, 0),
                                       Vec3(1, 1, 0)},
                      // Backwards: the interval first, then the second move undone.
                      SequenceLoopCase{"Yoyo", LoopType::Yoyo, Vec3(1, 1, 0), Vec3(0, 0, 0)}),
    tweentest::CaseName());

// The inner sequence takes up 0.4 s of the outer one, from 0.1 to 0.5 s. It is the last item to
// end, so both completions fall in the same frame.
TEST_F(SequenceTest, NestedSequenceRunsAsOneItem) {
  std::vector<double> at;
  SequenceHandle inner = tweens.Sequence()
                             .Append(tweens.MoveLocal(*node, Vec3(1, 0, 0), 0.2f))
                             .Append(tweens.MoveLocal(*node, Vec3(1, 2, 0), 0.2f))
                             .OnComplete([&] { at.push_back(engine.time.Elapsed()); });
  tweens.Sequence()
      .AppendInterval(0.1f)
      .Append(inner)
      .Join(tweens.Scale(*node, 2.0f, 0.1f))
      .OnComplete([&] { at.push_back(engine.time.Elapsed()); });
  Frames(3, 0.1);
  // The Scale is joined to the whole inner sequence, so it runs from 0.1 to 0.2 s and is done by
  // now.
  EXPECT_EQ(node->LocalScale(), Vec3(2.0f));
  Frames(5, 0.1);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 0.5, 1e-6);
  EXPECT_NEAR(at[1], 0.5, 1e-6);
  EXPECT_EQ(node->LocalPosition(), Vec3(1, 2, 0));
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsTweens) {
  int childCompletes = 0;
  TweenHandle child = tweens.Move(*node, Vec3(5, 0, 0), 1.0f).OnComplete([&] { ++childCompletes; });
  SequenceHandle seq = tweens.Sequence().Append(child);
  Frames(3, 0.1);
  const Vec3 at = node->Position();
  seq.Kill();
  Frames(10, 0.1);
  EXPECT_EQ(node->Position(), at);
  EXPECT_EQ(childCompletes, 0);
  // The child ends with its sequence, so its own handle goes dead as well and its completion
  // callback is dropped.
  EXPECT_FALSE(child.IsActive());
  EXPECT_FALSE(tweens.IsTweening(*node));
}

TEST_F(SequenceTest, SequenceCountsAsTweeningItsNodesAndDiesWithThem) {
  Node* other = engine.GetScene().CreateRoot("Other");
  int completes = 0;
  tweens.Sequence()
      .Append(tweens.Move(*other, Vec3(1, 0, 0), 0.5f))
      .Append(tweens.Move(*node, Vec3(1, 0, 0), 0.5f))
      .OnComplete([&] { ++completes; });
  Frames(1, 0.1);
  // The node's own move is not due until 0.5 s; being scheduled in a running sequence already
  // counts.
  EXPECT_TRUE(tweens.IsTweening(*node));
  engine.Destroy(other);
  // Long enough for the second move to have started and finished. The node staying at the origin
  // shows that losing one target ends the whole sequence, not just the item that used it.
  Frames(12, 0.1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(node->Position(), Vec3(0.0f));
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAtOnce) {
  std::vector<std::string> calls;
  SequenceHandle seq = tweens.Sequence()
                           .Append(tweens.Move(*node, Vec3(1, 0, 0), 0.3f))
                           .AppendCallback([&] { calls.push_back("callback"); })
                           .Append(tweens.Scale(*node, 3.0f, 0.3f))
                           .OnComplete([&] { calls.push_back("complete"); });
  Frames(1, 0.1);
  // Only 0.1 s has run, so this finishes the first move, fires the callback, applies the Scale
  // that had not begun, and then completes, all in timeline order and before Kill returns.
  seq.Kill(true);
  EXPECT_EQ(node->Position(), Vec3(1, 0, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(3.0f));
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, MisuseIsRefusedWithAMessage) {
  LogCapture log;
  TweenHandle started = tweens.Move(*node, Vec3(1, 0, 0), 1.0f);
  Frames(1, 0.1);
  SequenceHandle seq = tweens.Sequence().Append(started);
  EXPECT_TRUE(log.ContainsFragment("has already started"));

  TweenHandle inside = tweens.Scale(*node, 2.0f, 0.5f);
  // The refused Append leaves the sequence usable, and it has not advanced yet, so it can still
  // take items.
  seq.Append(inside);
  inside.Kill();  // only the sequence controls it
  EXPECT_TRUE(log.ContainsFragment("control the sequence instead"));
  EXPECT_TRUE(inside.IsActive());
  // The refused Kill left the tween inside the first sequence, and a tween can belong to only one.
  tweens.Sequence().Append(inside);
  EXPECT_TRUE(log.ContainsFragment("already belongs to a sequence"));

  // The first advance is what closes the timeline, so this frame must come after the Append above
  // and before the one that has to fail.
  Frames(1, 0.1);
  seq.AppendInterval(1.0f);
  EXPECT_TRUE(log.ContainsFragment("timeline is fixed"));
}

}  // namespace
