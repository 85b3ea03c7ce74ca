// Punches and shakes swing around the start value and end exactly on it.

#include <vector>

#include "TweenTestSupport.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Node;
using engine::Quat;
using engine::QuatFromEuler;
using engine::TweenHandle;
using engine::Vec3;
using tweentest::TweenFixture;

class PunchShakeTest : public TweenFixture {
 protected:
  void SetUp() override {
    // The start values differ from the defaults, so a tween that ends on zero, unit scale or no
    // rotation can't pass for one that returns to its start.
    node->SetLocalScale(Vec3(1.2f));
    node->SetLocalPosition(Vec3(0.4f, 0.5f, 0.6f));
    node->SetLocalEulerAngles(Vec3(0, 30, 0));
  }
};

TEST_F(PunchShakeTest, KilledPunchStaysWhereItWasCompletedPunchEndsOnTheStart) {
  Node* other = engine.GetScene().CreateRoot("Other");
  other->SetLocalScale(Vec3(1.2f));
  TweenHandle killed = tweens.PunchScale(*node, Vec3(0.2f), 1.0f, 10, 1.0f);
  TweenHandle completed = tweens.PunchScale(*other, Vec3(0.2f), 1.0f, 10, 1.0f);
  Frames({0.013});  // a quarter of the first swing: well away from the start
  const Vec3 where = node->LocalScale();
  EXPECT_NE(where, Vec3(1.2f));
  killed.Kill();
  // Completing a punch jumps to its end, and that end is the start value, so this node goes back
  // to 1.2 while the killed one keeps its displaced scale.
  completed.Kill(true);
  Frames(5, 0.1);
  EXPECT_EQ(node->LocalScale(), where);
  EXPECT_EQ(other->LocalScale(), Vec3(1.2f));
}

TEST_F(PunchShakeTest, PunchSwingsWithinItsStrengthAndEndsExactly) {
  tweens.PunchPosition(*node, Vec3(0, 10, 0), 1.0f, 4, 0.5f);
  float highest = 0.0f;
  float lowest = 0.0f;
  // Eighty uneven frames add up to about 2.1 s, well past the 1 s punch, so the loop sees every
  // swing and the final rest.
  for (int i = 0; i < 80; ++i) {
    engine.Frame(tweentest::kUneven[static_cast<std::size_t>(i) % std::size(tweentest::kUneven)]);
    const float dy = node->LocalPosition().y - 0.5f;
    highest = std::max(highest, dy);
    lowest = std::min(lowest, dy);
  }
  EXPECT_GT(highest, 5.0f);
  EXPECT_LE(highest, 10.0f);
  // Elasticity 0.5: the swings below the start reach at most half as far.
  EXPECT_LT(lowest, -1.0f);
  EXPECT_GE(lowest, -5.0f);
  EXPECT_EQ(node->LocalPosition(), Vec3(0.4f, 0.5f, 0.6f));
}

TEST_F(PunchShakeTest, PunchRotationReturnsToTheStartRotation) {
  const Quat start = node->LocalRotation();
  tweens.PunchRotation(*node, Vec3(0, 0, 15), 0.8f, 6, 1.0f);
  Frames({0.05});
  EXPECT_GT(std::abs(node->LocalEulerAngles().z - 0.0f), 1.0f);
  RunUneven(1.0);
  const Quat end = node->LocalRotation();
  // This compares components, so the rotation must also come back with the same sign; a negated
  // quaternion would fail although it turns the node the same way.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(end[i], start[i], 1e-6f);
}

TEST_F(PunchShakeTest, ShakeEndsOnTheStartAndRepeatsExactlyInANewEngine) {
  // Each call builds its own engine, so equal recordings mean that the shake depends on nothing
  // left over from an earlier run.
  const auto record = [] {
    testsupport::StandardTestEngine e;
    Node* n = e.GetScene().CreateRoot("Shaken");
    n->SetLocalScale(Vec3(1.0f));
    engine::TweenEngine::Instance().ShakeScale(*n, 0.5f, 1.0f, 10, 90.0f, true);
    std::vector<Vec3> seen;
    // Twelve frames of 0.05 s make 0.6 s, so the last samples lie past the 0.5 s shake and show
    // the resting value.
    for (int i = 0; i < 12; ++i) {
      e.Frame(0.05);
      seen.push_back(n->LocalScale());
    }
    return seen;
  };
  const std::vector<Vec3> first = record();
  const std::vector<Vec3> second = record();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.back(), Vec3(1.0f));
  float widest = 0.0f;
  // The strength of 1 bounds the length of the whole offset, not each axis by itself.
  for (const Vec3& s : first) widest = std::max(widest, glm::length(s - Vec3(1.0f)));
  EXPECT_GT(widest, 0.2f);
  EXPECT_LE(widest, 1.0f + 1e-4f);
}

}  // namespace
