// The maker's numbers are the same on every machine: the sequence of a seed is
// pinned, and the draws stay in their ranges.

#include <gtest/gtest.h>

#include "game/levelmaker/LevelMakerRandom.h"

namespace {

TEST(LevelMakerRandomTest, TheSequenceOfASeedIsPinned) {
  // SplitMix64's published first outputs for seed 0 and for seed 1234567.
  game::LevelMakerRandom zero(0);
  EXPECT_EQ(zero.Next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(zero.Next(), 0x6E789E6AA1B965F4ull);
  game::LevelMakerRandom other(1234567);
  EXPECT_EQ(other.Next(), 6457827717110365317ull);
  EXPECT_EQ(other.Next(), 3203168211198807973ull);
}

TEST(LevelMakerRandomTest, DrawsStayInTheirRangesAndReachBothEnds) {
  struct Case {
    int low, high;
  } const cases[] = {{0, 0}, {0, 1}, {-3, 3}, {2, 7}, {5, 4}};
  game::LevelMakerRandom random(99);
  for (const Case& c : cases) {
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 500; ++i) {
      const int v = random.Between(c.low, c.high);
      const int high = c.high < c.low ? c.low : c.high;
      ASSERT_GE(v, c.low);
      ASSERT_LE(v, high);
      sawLow = sawLow || v == c.low;
      sawHigh = sawHigh || v == high;
    }
    EXPECT_TRUE(sawLow && sawHigh) << c.low << ".." << c.high;
  }
  EXPECT_EQ(random.Below(0), 0);
  EXPECT_EQ(random.Below(-5), 0);
}

}  // namespace
