/*
 * Halves an RGBA picture by averaging blocks of 2 x 2 pixels channel by channel; calling it again
 * on its own result gives the next level, down to 1 x 1.
 */
#include "app/gl/MipmapLevels.h"

#include <algorithm>
#include <cstddef>

namespace app {

std::vector<std::uint8_t> MipmapLevels::Halve(int width, int height, const std::uint8_t* rgba,
                                              int& nextWidth, int& nextHeight) {
  // Integer division drops an odd last column: a width of 5 gives 2, built from columns 0 to 3.
  nextWidth = std::max(1, width / 2);
  nextHeight = std::max(1, height / 2);
  std::vector<std::uint8_t> next(static_cast<std::size_t>(nextWidth) * nextHeight * 4);
  const auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]);
  };
  for (int y = 0; y < nextHeight; ++y) {
    // A side of one pixel stays one pixel: its two samples are the same pixel.
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < nextWidth; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      for (int c = 0; c < 4; ++c) {
        // Four bytes sum to at most 1020, and the added 2 rounds to nearest: a sum of 10 gives 12
        // / 4 = 3.
        const unsigned sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
        next[(static_cast<std::size_t>(y) * nextWidth + x) * 4 + c] =
            static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return next;
}

}  // namespace app
