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
