#pragma once
// The smaller copies of a picture that let the sampler shrink it without
// shimmer, made on the CPU: a software driver's own mipmap generation compiles
// a drawing pipeline for each new texture shape, a tenth of a second each at
// start, while the game's pictures are small enough to halve here in
// microseconds. Each pixel of a level is the mean of the 2 x 2 it covers (an
// odd last row or column is left out, as a box filter does).

#include <cstdint>
#include <vector>

namespace app {

class MipmapLevels {
 public:
  /// The next level down of a `width` x `height` RGBA picture: half as wide and
  /// high, at least 1 x 1; `nextWidth` and `nextHeight` get its size.
  static std::vector<std::uint8_t> Halve(int width, int height, const std::uint8_t* rgba,
                                         int& nextWidth, int& nextHeight);
};

}  // namespace app
