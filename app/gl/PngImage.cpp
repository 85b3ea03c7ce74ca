/*
 * Moves RGBA pictures between PNG files, GL readbacks and memory, and scales them. Every path
 * keeps the same layout, four bytes per pixel in tightly packed rows with the top row first, so a
 * pixel starts at (y * width + x) * 4. Resizing reads its source through the bounds-checked pixel
 * accessor, and saving checks that the buffer matches the size before handing it over.
 */
#include "app/gl/PngImage.h"

#include <algorithm>
#include <cmath>

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace app {

bool PngImage::Load(const std::string& path, PngImage& out, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The last argument makes stb expand any source format to four channels, so the copy below can
  // count on 4 bytes per pixel whatever `channels` reports.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read the picture '" + path + "': " + stbi_failure_reason();
    return false;
  }
  out.width = w;
  out.height = h;
  // The pixels are copied because stb owns `data`, which has to be released with its own free
  // function.
  out.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

bool PngImage::Save(const std::string& path, std::string& error) const {
  // The writer reads height rows of width * 4 bytes without knowing the buffer's length, so a size
  // that disagrees with `pixels` is refused here.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4) {
    error = "nothing to write to '" + path + "': the picture is empty";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
    error = "cannot write the picture '" + path + "'";
    return false;
  }
  return true;
}

PngImage PngImage::FromBottomUpRows(int width, int height, const std::uint8_t* rgba) {
  PngImage image;
  image.width = width;
  image.height = height;
  // Rows are taken as tightly packed; at 4 bytes per pixel they also meet GL's default 4-byte row
  // alignment without padding.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  image.pixels.resize(row * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    std::memcpy(image.pixels.data() + row * static_cast<std::size_t>(y),
                rgba + row * static_cast<std::size_t>(height - 1 - y), row);
  return image;
}

std::uint8_t PngImage::At(int x, int y, int channel) const {
  if (x < 0 || y < 0 || x >= width || y >= height || channel < 0 || channel > 3) return 0;
  return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + channel];
}

PngImage PngImage::Resized(int newWidth, int newHeight) const {
  PngImage out;
  if (newWidth <= 0 || newHeight <= 0 || width <= 0 || height <= 0) return out;
  out.width = newWidth;
  out.height = newHeight;
  out.pixels.resize(static_cast<std::size_t>(newWidth) * newHeight * 4);
  const float sx = static_cast<float>(width) / newWidth,
              sy = static_cast<float>(height) / newHeight;
  for (int y = 0; y < newHeight; ++y) {
    // Pixel centres are matched, not corners: halving 4 rows gives sy = 2, so row 0 samples at 0.5
    // * 2 - 0.5 = 0.5, midway between source rows 0 and 1. The clamp holds the border rows when
    // enlarging, where the first sample would fall at a negative position.
    const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, height - 1);
    const float ty = fy - y0;
    for (int x = 0; x < newWidth; ++x) {
      const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(width - 1));
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, width - 1);
      const float tx = fx - x0;
      for (int c = 0; c < 4; ++c) {
        // Blends along x in both rows first, then between the two results along y.
        const float top = At(x0, y0, c) * (1.0f - tx) + At(x1, y0, c) * tx;
        const float bottom = At(x0, y1, c) * (1.0f - tx) + At(x1, y1, c) * tx;
        out.pixels[(static_cast<std::size_t>(y) * newWidth + x) * 4 + c] =
            static_cast<std::uint8_t>(std::lround(top * (1.0f - ty) + bottom * ty));
      }
    }
  }
  return out;
}

}  // namespace app
