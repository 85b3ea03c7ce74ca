#include "app/gl/PngImage.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace app {

bool PngImage::Load(const std::string& path, PngImage& out, std::string& error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read the picture '" + path + "': " + stbi_failure_reason();
    return false;
  }
  out.width = w;
  out.height = h;
  out.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

bool PngImage::Save(const std::string& path, std::string& error) const {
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

}  // namespace app
