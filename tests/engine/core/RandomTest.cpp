#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace engine {
namespace {

// Integer ranges include the first bound and exclude the second, whichever way
// they run; every value between them must turn up.
struct IntRangeCase {
  const char* name;
  int first;
  int second;
  std::set<int> expected;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, DrawsEveryValueFromTheFirstBoundUpToTheSecond) {
  const IntRangeCase& c = GetParam();
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(c.first, c.second));
  EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RandomIntRangeTest,
    ::testing::Values(IntRangeCase{"Upward", 1, 3, {1, 2}},
                      IntRangeCase{"DownwardCoinScatter", 3, -2, {3, 2, 1, 0, -1}},
                      IntRangeCase{"DownwardByOne", 5, 4, {5}}, IntRangeCase{"Empty", 4, 4, {4}},
                      IntRangeCase{"DownwardAcrossZero", 1, -3, {1, 0, -1, -2}}),
    [](const ::testing::TestParamInfo<IntRangeCase>& param) {
      return std::string(param.param.name);
    });

// Inclusive ranges reach both bounds, whichever way they run.
class RandomInclusiveRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomInclusiveRangeTest, DrawsEveryValueFromTheFirstBoundToTheSecondIncluded) {
  const IntRangeCase& c = GetParam();
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.RangeInclusive(c.first, c.second));
  EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RandomInclusiveRangeTest,
    ::testing::Values(IntRangeCase{"StarReward", 30, 33, {30, 31, 32, 33}},
                      IntRangeCase{"SuccessCoins", 4, 7, {4, 5, 6, 7}},
                      IntRangeCase{"Downward", 3, 1, {3, 2, 1}}, IntRangeCase{"Single", 4, 4, {4}},
                      IntRangeCase{"DownwardAcrossZero", 1, -2, {1, 0, -1, -2}}),
    [](const ::testing::TestParamInfo<IntRangeCase>& param) {
      return std::string(param.param.name);
    });

TEST(RandomTest, AnInclusiveRangeTakesTheDrawsOfTheExclusiveRangeOneWider) {
  // Callers that switch to the inclusive form keep their recorded sequences.
  Random inclusive(5);
  Random exclusive(5);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(inclusive.RangeInclusive(30, 49), exclusive.Range(30, 50));
    ASSERT_EQ(inclusive.RangeInclusive(3, -2), exclusive.Range(3, -3));
  }
}

TEST(RandomTest, InclusiveRangesAtTheEndsOfTheIntegersStayInside) {
  Random random(9);
  for (int i = 0; i < 200; ++i) {
    ASSERT_GE(random.RangeInclusive(2147483640, 2147483647), 2147483640);
    ASSERT_LE(random.RangeInclusive(-2147483647 - 1, -2147483640), -2147483640);
  }
  const int anything = random.RangeInclusive(-2147483647 - 1, 2147483647);
  (void)anything;  // the whole span is drawable without overflow (UBSan watches)
}

TEST(RandomTest, DownwardFloatRangeStaysBetweenTheBoundsAndReachesBothEnds) {
  Random random(3);
  float lowest = 10.0f;
  float highest = -10.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(2.0f, -1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 2.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, -0.99f);
  EXPECT_GT(highest, 1.99f);
}

TEST(RandomTest, ADownwardRangeIsTheUpwardDrawMirroredAtItsFirstBound) {
  // Same seed, same raw numbers: a downward range keeps every value as likely
  // as the upward one does.
  Random up(11);
  Random down(11);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(down.Range(3, -2), 3 - up.Range(0, 5));
}

}  // namespace
}  // namespace engine
