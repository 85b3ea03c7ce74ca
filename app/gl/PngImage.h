#pragma once
// An RGBA picture with 8 bits per channel, rows from the top down as picture
// files store them: what screenshots write and what visual tests read back.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

class PngImage {
 public:
  int width = 0;
  int height = 0;
  /// width * height * 4 bytes, first row at the top.
  std::vector<std::uint8_t> pixels;

  /// The picture from a PNG file; false with `error` saying why it could not be read.
  static bool Load(const std::string& path, PngImage& out, std::string& error);
  /// Writes the picture as PNG; false with `error` naming the path on failure.
  bool Save(const std::string& path, std::string& error) const;
  /// A picture from GL's bottom-up rows (turned upright).
  static PngImage FromBottomUpRows(int width, int height, const std::uint8_t* rgba);

  /// The picture scaled to width x height, each pixel blended from its four nearest.
  PngImage Resized(int width, int height) const;
  /// One channel of the pixel at column x, row y from the top (0 outside the picture).
  std::uint8_t At(int x, int y, int channel) const;
};

}  // namespace app
