#include <gtest/gtest.h>

#include "app/window/FramePacer.h"

namespace {

TEST(FramePacerTest, MeasuresDeltasAndClampsStalls) {
  app::FramePacer pacer;
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(10.0), 0.0) << "the first frame has no delta";
  EXPECT_NEAR(pacer.BeginFrame(10.016), 0.016, 1e-9);
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(15.0), app::FramePacer::kLongestFrame);
  pacer.Reset();
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(100.0), 0.0) << "a pause is not one long frame";
}

TEST(FramePacerTest, SleepsOnlyWhereVsyncDoesNotHoldThePace) {
  struct Case {
    const char* name;
    int target;
    bool vsync;
    double frameTook;
    double sleep;
  };
  // At 50 frames a second a period lasts 0.02 s, so a frame of 0.005 leaves 0.015 to sleep. At 60
  // it is about 0.0167, less than 0.05, and the sleep stops at zero.
  const Case cases[] = {
      {"vsync on", 30, true, 0.001, 0.0},
      {"to the target rate", 50, false, 0.005, 0.015},
      {"no target: the default rate", -1, false, 0.0, 1.0 / app::FramePacer::kDefaultRate},
      {"frame already too long", 60, false, 0.05, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::FramePacer pacer;
    pacer.BeginFrame(1.0);
    EXPECT_NEAR(pacer.SleepAfterFrame(1.0 + c.frameTook, c.target, c.vsync), c.sleep, 1e-9);
  }
}

// With nothing new to show the loop waits for input: a frame's share while
// the picture has only just stopped (an animation between two moves), then
// the longest wait, less what the frame itself took.
TEST(FramePacerTest, AStillPictureWaitsLongerOnceItHasStayedStill) {
  const struct {
    const char* name;
    double stillFor;
    double frameTook;
    double wait;
  } cases[] = {
      {"just stopped", 0.0, 0.002, 1.0 / 60.0 - 0.002},
      {"still a while", 1.0, 0.002, app::FramePacer::kLongestStillWait - 0.002},
      {"a frame longer than its share", 0.0, 0.05, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::FramePacer pacer;
    pacer.BeginFrame(1.0);
    EXPECT_NEAR(pacer.StillWait(1.0 + c.frameTook, c.stillFor, 60), c.wait, 1e-9);
  }
}

}  // namespace
