#include "app/window/DrawnSizeGovernor.h"

#include <gtest/gtest.h>

namespace {

using app::DrawnSizeGovernor;

constexpr int kFull = 720 * 1280;
constexpr int kSecond = DrawnSizeGovernor::kFramesPerVerdict;

// Feeds `frames` frames of `seconds` each, drawn at the governor's budget;
// returns how many times the budget shrank.
int Feed(DrawnSizeGovernor& governor, int frames, double seconds) {
  int shrinks = 0;
  for (int i = 0; i < frames; ++i)
    if (governor.NoteFrame(seconds, governor.Pixels())) ++shrinks;
  return shrinks;
}

TEST(DrawnSizeGovernorTest, OnlySecondsOfSlowFramesShrinkThePicture) {
  struct Case {
    const char* what;
    double seconds;
    int frames;
    int expectedPixels;
  };
  const Case cases[] = {
      {"smooth at 60 a second", 1.0 / 60.0, 20 * kSecond, kFull},
      {"held at 30 a second by vsync", 1.0 / 30.0, 20 * kSecond, kFull},
      {"two slow seconds", 1.0 / 15.0, 2 * kSecond, kFull},
      {"three slow seconds", 1.0 / 15.0, 3 * kSecond, kFull / 16 * 9},
      {"slow for long: down to the floor, no further", 1.0 / 5.0, 40 * kSecond,
       DrawnSizeGovernor::kFewestPixels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawnSizeGovernor governor(kFull);
    Feed(governor, c.frames, c.seconds);
    EXPECT_EQ(governor.Pixels(), c.expectedPixels);
  }
}

TEST(DrawnSizeGovernorTest, AFewLongFramesOrAGoodSecondBetweenSlowOnesChangeNothing) {
  DrawnSizeGovernor governor(kFull);
  // A level loading: a handful of very long frames among smooth ones, every second.
  for (int second = 0; second < 10; ++second) {
    Feed(governor, 5, 0.5);
    Feed(governor, kSecond - 5, 1.0 / 60.0);
  }
  EXPECT_EQ(governor.Pixels(), kFull);
  // Slow, slow, smooth, slow, slow: never three slow seconds in a row.
  for (double seconds : {0.1, 0.1, 1.0 / 60.0, 0.1, 0.1}) Feed(governor, kSecond, seconds);
  EXPECT_EQ(governor.Pixels(), kFull);
  EXPECT_EQ(Feed(governor, kSecond, 0.1), 1) << "the third slow second in a row";
  EXPECT_NEAR(governor.SlowMedian(), 0.1, 1e-9);
}

TEST(DrawnSizeGovernorTest, ShrinksFromWhatIsDrawnInASmallWindow) {
  // A window smaller than the budget: the next size is 9/16 of its own pixels.
  DrawnSizeGovernor governor(kFull);
  const int window = 540 * 960;
  for (int i = 0; i < 3 * kSecond; ++i) governor.NoteFrame(0.1, window);
  EXPECT_EQ(governor.Pixels(), window / 16 * 9);
  // A window already at the floor keeps its size.
  DrawnSizeGovernor tiny(kFull);
  for (int i = 0; i < 3 * kSecond; ++i)
    EXPECT_FALSE(tiny.NoteFrame(0.1, DrawnSizeGovernor::kFewestPixels));
  EXPECT_EQ(tiny.Pixels(), kFull);
}

}  // namespace
