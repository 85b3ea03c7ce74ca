// Durations, delays, loops, clocks and the callback order of single tweens.

#include <functional>
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace {

using engine::Color;
using engine::Component;
using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::QuatFromEuler;
using engine::RotateMode;
using engine::TweenEngine;
using engine::TweenHandle;
using engine::Vec3;
using engine::Vec4;
using tweentest::TweenFixture;

// The tests here pick frame lengths by hand, so the time a tween has run is known at each check.
// Most of them animate the one float below through FloatTween and compare it with a value worked
// out from the elapsed time. The parameterised suites run one body over many kinds of tween or
// loop. Checks on the way allow a small tolerance, while end values are mostly compared exactly.
class TweenTimingTest : public TweenFixture {
 protected:
  float value = 0.0f;
  // The tween reads its start through the getter when it begins and not in this call, so a test
  // can still change the value until then.
  TweenHandle FloatTween(float to, float duration) {
    return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
};

// A tween with one loop serves as a timer here. The frames add up to 0.1 + 0.25 + 0.17 = 0.52 s,
// and 0.13 more reaches 0.65 s exactly.
TEST_F(TweenTimingTest, DelayTweenFiresItsLoopCallbackOnceAtItsDuration) {
  std::vector<double> fired;
  FloatTween(1.0f, 0.65f).SetLoops(1).OnStepComplete([&] {
    fired.push_back(engine.time.Elapsed());
  });
  Frames({0.1, 0.25, 0.17});  // 0.52 s
  EXPECT_TRUE(fired.empty());
  Frames({0.13});  // 0.65 s
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 0.65, 1e-6);
  Frames(10, 0.1);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(tweens.ActiveTweenCount(), 0u);
}

// Starts a tween from its first Update.
struct Maker : Component {
  COMPONENT_TYPE(Maker)
 public:
  // Has to be set before the first frame, since both lambdas write and read through it.
  float* out = nullptr;
  bool made = false;
  void Update() override {
    // Update runs in each frame, so without this flag every frame would start another tween on the
    // same value.
    if (made) return;
    made = true;
    TweenEngine::Instance()
        .To<float>([this] { return *out; }, [this](float v) { *out = v; }, 1.0f, 0.3f, NodePtr())
        .SetEase(Ease::Linear);
  }
};

TEST_F(TweenTimingTest, TweenMadeDuringAFrameCountsFromTheNextFrame) {
  node->AddComponent<Maker>()->out = &value;
  Frames({0.1});  // Start, then Update creates the tween
  EXPECT_EQ(value, 0.0f);
  Frames({0.1});
  // One frame of 0.1 s out of 0.3 s. Had the frame that made the tween counted as well, this would
  // be two thirds.
  EXPECT_NEAR(value, 1.0f / 3.0f, 1e-5f);
  Frames({0.1, 0.1});
  EXPECT_EQ(value, 1.0f);
}

// Every kind of node tween, driven by frames that never divide the duration,
// lands exactly on its end value.
struct EndCase {
  const char* name;
  // Only creates the tween. The test body adds the ease and runs the frames, so the kinds are all
  // driven alike.
  std::function<TweenHandle(TweenEngine&, Node&)> start;
  // Packs the result into a Vec4, so positions, scales and the four parts of a rotation can be
  // compared by the same line.
  std::function<Vec4(Node&)> read;
  Vec4 expected;
};

class ExactEndTest : public TweenFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ExactEndTest, LandsExactlyOnTheEndValue) {
  // Uneven start values show which components a single-axis tween leaves alone: MoveAxisY must end
  // at (0.3, 2.71, 0.11), with x and z as set here.
  node->SetPosition(Vec3(0.3f, -0.7f, 0.11f));
  node->SetLocalScale(Vec3(0.9f));
  const EndCase& c = GetParam();
  // OutBack overshoots the end and comes back, so the value on the way is a poor guess at the end.
  // An exact match means the last step lands on the end value itself.
  c.start(tweens, *node).SetEase(Ease::OutBack);
  // Well past the 0.37 s that each case takes, so the tween has finished whatever the last frame's
  // length.
  RunUneven(0.7);
  EXPECT_EQ(c.read(*node), c.expected) << c.name;
}

// Fills the unused fourth component with 0, which the expected values of these cases carry too.
Vec4 V(const Vec3& v) {
  return Vec4(v, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExactEndTest,
    ::testing::Values(
        EndCase{"Move",
                [](TweenEngine& te, Node& n) { return te.Move(n, Vec3(1.1f, 2.3f, -0.7f), 0.37f); },
                [](Node& n) { return V(n.Position()); }, Vec4(1.1f, 2.3f, -0.7f, 0)},
        EndCase{"MoveLocal",
                [](TweenEngine& te, Node& n) {
                  return te.MoveLocal(n, Vec3(-4.1f, 0.3f, 9.9f), 0.37f);
                },
                [](Node& n) { return V(n.LocalPosition()); }, Vec4(-4.1f, 0.3f, 9.9f, 0)},
        EndCase{
            "MoveAxisY",
            [](TweenEngine& te, Node& n) { return te.MoveAxis(n, engine::Axis::Y, 2.71f, 0.37f); },
            [](Node& n) { return V(n.Position()); }, Vec4(0.3f, 2.71f, 0.11f, 0)},
        EndCase{"MoveLocalAxisX",
                [](TweenEngine& te, Node& n) {
                  return te.MoveLocalAxis(n, engine::Axis::X, -1.3f, 0.37f);
                },
                [](Node& n) { return V(n.LocalPosition()); }, Vec4(-1.3f, -0.7f, 0.11f, 0)},
        EndCase{"ScaleUniform", [](TweenEngine& te, Node& n) { return te.Scale(n, 1.37f, 0.37f); },
                [](Node& n) { return V(n.LocalScale()); }, Vec4(1.37f, 1.37f, 1.37f, 0)},
        EndCase{"RotatePlain",
                [](TweenEngine& te, Node& n) { return te.Rotate(n, Vec3(0, 90, 0), 0.37f); },
                [](Node& n) {
                  // Compared part by part, so the sign matters too: a quaternion and its negative
                  // turn a node the same way but would not be equal here.
                  const auto q = n.Rotation();
                  return Vec4(q.x, q.y, q.z, q.w);
                },
                [] {
                  // Normalised because the comparison is exact and a rounding difference in length
                  // would fail it.
                  const auto q = glm::normalize(QuatFromEuler(Vec3(0, 90, 0)));
                  return Vec4(q.x, q.y, q.z, q.w);
                }()},
        EndCase{"RotateShortest",
                [](TweenEngine& te, Node& n) {
                  return te.RotateLocal(n, Vec3(0, 270, 0), 0.37f, RotateMode::Shortest);
                },
                [](Node& n) {
                  const auto q = n.LocalRotation();
                  return Vec4(q.x, q.y, q.z, q.w);
                },
                [] {
                  // Built from 270 as written, although the turn itself runs backwards: the end
                  // has to match this quaternion in all four parts.
                  const auto q = glm::normalize(QuatFromEuler(Vec3(0, 270, 0)));
                  return Vec4(q.x, q.y, q.z, q.w);
                }()},
        EndCase{"Path",
                [](TweenEngine& te, Node& n) {
                  // The node's own position is the start and is not listed. The last point is
                  // where the path must end.
                  return te.MovePath(n, {Vec3(1, 0, 0), Vec3(1, 0, 2), Vec3(5, 1, 2)}, 0.37f);
                },
                [](Node& n) { return V(n.Position()); }, Vec4(5, 1, 2, 0)},
        EndCase{
            "PathCurvedLocal",
            [](TweenEngine& te, Node& n) {
              engine::PathOptions curved;
              curved.type = engine::PathType::CatmullRom;
              curved.local = true;
              return te.MovePath(n, {Vec3(1, 0, 0), Vec3(2, 3, 0), Vec3(-1, 1, 4)}, 0.37f, curved);
            },
            [](Node& n) { return V(n.LocalPosition()); }, Vec4(-1, 1, 4, 0)},
        EndCase{"ColorThroughSetter",
                [](TweenEngine& te, Node& n) {
                  // A colour through getter and setter, kept in the node's scale
                  // here to keep the case self-contained.
                  return te.To<Color>([&n] { return Vec4(n.LocalScale(), 1.0f); },
                                      [&n](Color c) { n.SetLocalScale(Vec3(c)); },
                                      Color(0.2f, 0.4f, 0.6f, 0.0f), 0.37f, &n);
                },
                [](Node& n) { return V(n.LocalScale()); }, Vec4(0.2f, 0.4f, 0.6f, 0)}),
    tweentest::CaseName());

// The numbers come from a tween from 0 to 10 with loops of 0.2 s. At 0.25 s the second loop is a
// quarter through: Restart gives 2.5, Yoyo runs back to 10 - 2.5 = 7.5, and Incremental goes on
// from 10 to 12.5. At the end an even Yoyo count is back at 0, an odd one is at 10, and three
// increments reach 30.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float at025;  // value 0.25 s in (the second loop has run 0.05 s)
  float final;
};

class LoopTest : public TweenTimingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopTypeDecidesSecondLoopAndEnd) {
  const LoopCase& c = GetParam();
  int steps = 0;
  int completes = 0;
  FloatTween(10.0f, 0.2f)
      .SetEase(Ease::Linear)
      .SetLoops(c.loops, c.type)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  Frames(5, 0.05);
  EXPECT_NEAR(value, c.at025, 1e-4f);
  // The longest case lasts 3 x 0.2 = 0.6 s, so another second ends them all.
  RunUneven(1.0);
  EXPECT_EQ(value, c.final);
  // The last loop counts as a step too, in addition to the single completion.
  EXPECT_EQ(steps, c.loops);
  EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(Types, LoopTest,
                         ::testing::Values(LoopCase{"Restart2", 2, LoopType::Restart, 2.5f, 10.0f},
                                           LoopCase{"Yoyo2", 2, LoopType::Yoyo, 7.5f, 0.0f},
                                           LoopCase{"Yoyo3", 3, LoopType::Yoyo, 7.5f, 10.0f},
                                           LoopCase{"Incremental3", 3, LoopType::Incremental, 12.5f,
                                                    30.0f}),
                         tweentest::CaseName());

TEST_F(TweenTimingTest, EndlessLoopsRunUntilKilled) {
  int steps = 0;
  TweenHandle h = FloatTween(1.0f, 0.1f).SetLoops(-1).OnStepComplete([&] { ++steps; });
  // Frames of 0.04 s do not divide a loop of 0.1 s, so the time left over at the end of a loop has
  // to go into the next. If it were dropped, a loop would take three frames and only 8 steps would
  // fit into the 25.
  Frames(25, 0.04);  // 1.0 s
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(h.IsPlaying());
  h.Kill();
  Frames(5, 0.04);
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimingTest, UnscaledTimeIgnoresATimeScaleOfZero) {
  float scaled = 0.0f;
  tweens.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  FloatTween(1.0f, 0.5f).SetUnscaledTime();
  // Set before any frame runs, so the scaled tween gets no time at all, while the six frames give
  // the unscaled one 0.6 s for its 0.5 s.
  engine.time.SetTimeScale(0.0f);
  Frames(6, 0.1);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(value, 1.0f);
  engine.time.SetTimeScale(1.0f);
  Frames(6, 0.1);
  // The stopped tween was only waiting: it runs to its end once time moves again.
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTimingTest, StartDelayHoldsTheStartValueAndCallbacks) {
  value = 3.0f;
  std::vector<std::string> calls;
  FloatTween(5.0f, 0.2f)
      .SetDelay(0.3f)
      .SetLoops(2)
      .OnStart([&] {
        // The clock is rounded to hundredths of a second, so 0.3 s becomes "start@30" whatever the
        // float error in the sum.
        calls.push_back("start@" +
                        std::to_string(static_cast<int>(engine.time.Elapsed() * 100 + 0.5)));
        value = 4.0f;  // OnStart runs before the start value is read
      })
      .OnUpdate([&] {
        // Runs of updates are folded into one entry, so the expected list shows the order of the
        // calls without depending on the number of frames.
        if (calls.empty() || calls.back() != "update") calls.push_back("update");
      })
      .OnStepComplete([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete"); });
  // Uses up exactly the delay of 0.3 s. OnStart has run and set 4, but no time is left over to
  // move the value.
  Frames(3, 0.1);
  EXPECT_EQ(value, 4.0f);
  Frames(5, 0.1);
  // The update of a loop's last frame comes before its step, and the final step before the
  // completion.
  const std::vector<std::string> expected = {"start@30", "update", "step",
                                             "update",   "step",   "complete"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTimingTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 2.0f;
  FloatTween(3.0f, 0.2f).SetRelative();
  RunUneven(0.3);
  // 2 + 3 = 5. Taken as an absolute end, the 3 would have been the result.
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTimingTest, PlainRotationTurnsBeyond360AndShortestTakesTheShortWay) {
  // Plain: a full turn about y passes through 180 at the half.
  Node* spin = engine.GetScene().CreateRoot("Spin");
  // A start and an end compared only as orientations would be equal here, and the node would not
  // turn. The angles themselves have to be animated.
  tweens.RotateLocal(*spin, Vec3(0, 360, 0), 1.0f).SetEase(Ease::Linear);
  // Shortest: from 0 to 270 is a quarter turn backwards, through 315 at the half.
  Node* turn = engine.GetScene().CreateRoot("Turn");
  tweens.RotateLocal(*turn, Vec3(0, 270, 0), 1.0f, RotateMode::Shortest).SetEase(Ease::Linear);
  Frames(5, 0.1);
  EXPECT_NEAR(spin->LocalEulerAngles().y, 180.0f, 1e-3f);
  EXPECT_NEAR(turn->LocalEulerAngles().y, 315.0f, 1e-3f);
}

TEST_F(TweenTimingTest, PathRunsAtEvenSpeedAlongStraightSegments) {
  // The path starts here, which makes its segments 1 and 3 units long. Giving both the same time
  // would put the half-way point at (1, 0, 0), so the check on z shows that time is shared out by
  // length.
  node->SetPosition(Vec3(0.0f));
  tweens.MovePath(*node, {Vec3(1, 0, 0), Vec3(1, 0, 3)}, 1.0f).SetEase(Ease::Linear);
  Frames(5, 0.1);  // half of 4 units: 1 along x, then 1 along z
  const Vec3 p = node->Position();
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.z, 1.0f, 1e-5f);
}

TEST_F(TweenTimingTest, PausedTweenHoldsAndPlayGoesOn) {
  TweenHandle h = FloatTween(1.0f, 0.4f).SetEase(Ease::Linear);
  Frames(2, 0.1);
  h.Pause();
  Frames(5, 0.1);
  // Two frames make 0.2 of 0.4 s. The pause lasts 0.5 s, longer than the whole tween, and must not
  // move the value.
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  Frames(1, 0.1);
  // One frame of 0.1 s adds a quarter. The time spent paused is not made up for.
  EXPECT_NEAR(value, 0.75f, 1e-5f);
}

// A component tweening through its own engine runs on that engine's clock,
// not on a newer engine's.
TEST_F(TweenTimingTest, AComponentsTweensRunOnItsOwnEnginesClock) {
  class Mover : public Component {
    COMPONENT_TYPE(Mover)
  };
  Node* moved = engine.GetScene().CreateRoot("Mover");
  auto* mover = moved->AddComponent<Mover>();
  // Made after the fixture's engine and still alive during the tween, so picking the latest engine
  // would give the wrong one.
  testsupport::StandardTestEngine newer;
  EXPECT_EQ(&TweenEngine::Of(*mover), &tweens);
  TweenEngine::Of(*mover).Move(*moved, Vec3(1.0f, 0.0f, 0.0f), 0.5f).SetEase(Ease::Linear);
  // A full second would finish the 0.5 s tween if it ran on this engine's clock.
  newer.Frame(1.0);  // the other engine's frames move nothing here
  EXPECT_EQ(moved->Position(), Vec3(0.0f));
  Frames(6, 0.1);
  EXPECT_NEAR(moved->Position().x, 1.0f, 1e-5f);
}

}  // namespace
