/*
 * Pins the easing curves: each case takes one curve through both exact ends, one interior sample
 * and two inputs outside 0 to 1, which must clamp. Two further tests fix the default curve and
 * show that overshoot is allowed between the ends.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

struct EaseCase {
  Ease ease;
  float atQuarter;  // value at t = 0.25
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, PinnedEndsAndNamedShape) {
  const EaseCase c = GetParam();
  EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
  EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
  // OutQuad, for example, gives 1 - 0.75 * 0.75 = 0.4375 here.
  EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.atQuarter, 1e-4f);
  EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f}, EaseCase{Ease::OutQuad, 0.4375f},
                      EaseCase{Ease::OutQuint, 0.7626953f}, EaseCase{Ease::OutSine, 0.3826834f},
                      EaseCase{Ease::InCubic, 0.015625f}, EaseCase{Ease::OutCubic, 0.578125f},
                      EaseCase{Ease::InOutSine, 0.1464466f},
                      // Back overshoots past the end before settling.
                      EaseCase{Ease::OutBack, 0.8174097f}));

TEST(EaseDefaultTest, DefaultIsOutQuad) {
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST(EaseOvershootTest, OutBackPassesTheEnd) {
  // Clamping applies to the input, not to the result, which is about 1.08 here.
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
}

}  // namespace
