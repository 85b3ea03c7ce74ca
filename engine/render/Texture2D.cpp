/*
 * Stores the picture in one flat vector where (x, y) lies at y * width + x, so its length must
 * stay width * height. Reinitialize sets all three together, and SetPixels accepts only a list of
 * the present length. Reads clamp to the edge, while writes outside are dropped.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Texture2D::Texture2D(int width, int height) {
  Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color(0.0f));
}

Color Texture2D::GetPixel(int x, int y) const {
  // With width 0 the clamp below would have an upper bound of -1, under its lower bound.
  if (pixels_.empty()) return Color(0.0f);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (pixels_.empty()) return Color(0.0f);
  // Pixel centres sit at half-pixel offsets.
  const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
  const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
  // On a picture 4 wide, u = 0.5 gives fx = 1.5, x0 = 1 and tx = 0.5, an even blend of columns 1
  // and 2. At u = 0, x0 is -1 and GetPixel clamps it to column 0.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  const Color bottom = glm::mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color top = glm::mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return glm::mix(bottom, top, ty);
}

bool Texture2D::SetPixels(std::vector<Color> pixels) {
  if (pixels.size() != pixels_.size()) return false;
  pixels_ = std::move(pixels);
  return true;
}

}  // namespace engine
