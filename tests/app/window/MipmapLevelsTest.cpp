/*
 * Checks the halving step that turns one RGBA picture into the next smaller mipmap level. Picture
 * builds a source whose pixels follow a simple formula, Halve shrinks it, and the test compares
 * the returned size and the first and fourth channel of the result with means worked out by hand.
 */
#include "app/gl/MipmapLevels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A picture whose every channel of pixel (x, y) is `value(x, y)`.
template <class Value>
std::vector<std::uint8_t> Picture(int width, int height, Value value) {
  // Rows are appended from y = 0 and pixels from x = 0, four equal bytes to a pixel, so byte (y *
  // width + x) * 4 starts pixel (x, y). Values must fit in a byte; the largest used here is 120.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c) rgba.push_back(static_cast<std::uint8_t>(value(x, y)));
  return rgba;
}

TEST(MipmapLevelsTest, EachPixelIsTheMeanOfTheTwoByTwoItCovers) {
  struct Case {
    const char* what;
    int width, height;
    int nextWidth, nextHeight;
    // In the 4x2 case the left block holds 0, 10, 40 and 50, mean 25, and the right one 20, 30, 60
    // and 70, mean 45.
    std::vector<int> expected;  // the first channel of each next pixel, row by row
  };
  // Pixel values 10 * x + 40 * y.
  const Case cases[] = {
      {"square", 4, 2, 2, 1, {25, 45}},
      {"one pixel high keeps one row", 4, 1, 2, 1, {5, 25}},
      {"one pixel wide keeps one column", 1, 4, 1, 2, {20, 100}},
      {"odd sides leave out the last row and column", 3, 3, 1, 1, {25}},
      {"one pixel stays one pixel", 1, 1, 1, 1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picture = Picture(c.width, c.height, [](int x, int y) { return 10 * x + 40 * y; });
    int w = 0, h = 0;
    const auto next = app::MipmapLevels::Halve(c.width, c.height, picture.data(), w, h);
    ASSERT_EQ(w, c.nextWidth);
    ASSERT_EQ(h, c.nextHeight);
    // The size has to hold before the loop below indexes into `next`.
    ASSERT_EQ(next.size(), static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(next[i * 4], c.expected[i]) << i;
      EXPECT_EQ(next[i * 4 + 3], c.expected[i]) << "alpha is averaged like colour";
    }
  }
}

}  // namespace
