/*
 * Checks the arithmetic between seconds and frames: waits round up, drags take the nearest count
 * but at least one step, and elapsed time is worked out from a frame count. Waits and drags answer
 * with an empty optional where there is no count within the limit.
 */
#include "app/headless/ScriptTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using app::ScriptTiming;

TEST(ScriptTimingTest, WaitsRoundUpToWholeFramesAndStopAtTheLimit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double seconds;
    double frameSeconds;
    std::optional<long long> frames;
  };
  // The limit is 1000000 frames. One second at 1e-300 s a frame is far past it, and negative or
  // nan seconds give no count, while zero is a valid wait of no frames.
  const Case cases[] = {
      {0.5, 1.0 / 60.0, 30},
      {1.0, 1.0 / 120.0, 120},
      {8.3, 1.0 / 30.0, 249},
      {16.1, 1.0 / 30.0, 483},
      {0.7, 0.1, 7},
      {0.01, 1.0 / 60.0, 1},
      {0.0, 1.0 / 120.0, 0},
      {1.0 / 120.0 * 1.5, 1.0 / 120.0, 2},
      {8333.33, 1.0 / 120.0, 1'000'000},
      {8333.34, 1.0 / 120.0, std::nullopt},
      {1e17, 1.0 / 120.0, std::nullopt},
      {1e300, 1.0 / 120.0, std::nullopt},
      {1.0, 1e-300, std::nullopt},
      {-1.0, 1.0 / 120.0, std::nullopt},
      {nan, 1.0 / 120.0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.frameSeconds << " s a frame");
    EXPECT_EQ(ScriptTiming::FramesToWait(c.seconds, c.frameSeconds), c.frames);
  }
}

TEST(ScriptTimingTest, DragsTakeTheNearestWholeStepCountAndAtLeastOne) {
  struct Case {
    double seconds;
    std::optional<long long> steps;
  };
  // At 120 steps a second, 0.0125 s is 1.5 steps and becomes 2; 0.001 s is 0.12 of a step, which
  // would round to none but is raised to 1.
  const Case cases[] = {
      {0.3, 36}, {0.25, 30}, {0.0, 1}, {0.001, 1}, {0.0125, 2}, {1e300, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ScriptTiming::DragSteps(c.seconds, 1.0 / 120.0), c.steps);
  }
}

TEST(ScriptTimingTest, ElapsedTimeComesFromTheFrameCountWithoutDrift) {
  struct Case {
    long long frames;
    double frameSeconds;
    double seconds;
  };
  // Results carry six decimals: 142 frames of 1/120 s are 1.18333333... s and must read 1.183333,
  // which EXPECT_DOUBLE_EQ tells apart from the unrounded value. Adding 1/120 ten million times
  // would pile up rounding error; a result taken from the count does not.
  const Case cases[] = {
      {0, 1.0 / 120.0, 0.0},
      {142, 1.0 / 120.0, 1.183333},
      {10'000'000, 1.0 / 120.0, 83333.333333},
      {3'000'000, 1.0 / 3.0, 1'000'000.0},
      {171'572, 0.9, 154414.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    EXPECT_DOUBLE_EQ(ScriptTiming::ElapsedSeconds(c.frames, c.frameSeconds), c.seconds);
  }
}

}  // namespace
