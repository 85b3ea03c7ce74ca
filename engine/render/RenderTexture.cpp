/*
 * Paints textures into a float pixel array on the CPU. DrawTexture and Blit both go through Paint,
 * which maps a rectangle through the current projection to target pixels, samples the texture at
 * pixel centres and hands the colours to Store. Store is the one place where pixels are written
 * after construction, so clamping and 8-bit rounding apply to fills, blends and copies alike.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

/// Straight-alpha "over": the source covers the destination by its alpha.
Color Over(const Color& src, const Color& dst) {
  // Half-transparent white over opaque black gives alpha 0.5 + 1 * 0.5 = 1 and grey 0.5. Dividing
  // by the combined alpha below turns the weighted sum back into straight colour, and the early
  // return avoids dividing by zero when both sides are transparent.
  const float alpha = src.a + dst.a * (1.0f - src.a);
  if (alpha <= 0.0f) return Color(0.0f);
  const Vec3 rgb = (Vec3(src) * src.a + Vec3(dst) * dst.a * (1.0f - src.a)) / alpha;
  return Color(rgb, alpha);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format,
                             bool sRGB)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      depthBits_(std::max(depthBits, 0)),
      format_(format),
      sRGB_(sRGB) {
  // Uses the clamped members, not the parameters: a negative size cast to size_t would become
  // enormous.
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color(0.0f));
  projection_ = {0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_)};
}

Color RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0.0f);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void RenderTexture::Clear(const Color& color) {
  // Saved projections are dropped as well, so a PopMatrix after Clear does nothing until another
  // PushMatrix.
  projection_ = {0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_)};
  savedProjections_.clear();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) Store(x, y, color);
}

void RenderTexture::LoadPixelMatrix(float left, float right, float bottom, float top) {
  projection_ = {left, right, bottom, top};
}

void RenderTexture::PushMatrix() {
  savedProjections_.push_back(projection_);
}

void RenderTexture::PopMatrix() {
  if (savedProjections_.empty()) return;
  projection_ = savedProjections_.back();
  savedProjections_.pop_back();
}

void RenderTexture::DrawTexture(const RenderTextureRect& rect, const Texture2D& texture) {
  Paint(rect, texture, true);
}

void RenderTexture::Blit(const Texture2D& source) {
  // The caller's projection is swapped for one unit per pixel so that the rectangle covers the
  // whole target, then put back.
  const PixelProjection kept = projection_;
  projection_ = {0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_)};
  Paint(RenderTextureRect{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)},
        source, false);
  projection_ = kept;
}

void RenderTexture::Paint(const RenderTextureRect& rect, const Texture2D& texture, bool blend) {
  const float spanX = projection_.right - projection_.left;
  const float spanY = projection_.top - projection_.bottom;
  if (spanX == 0.0f || spanY == 0.0f || texture.Width() == 0 || texture.Height() == 0) return;
  // The rectangle's corners in target pixels (x from the left, y from the bottom).
  const float x0 = (rect.x - projection_.left) / spanX * static_cast<float>(width_);
  const float x1 = (rect.x + rect.width - projection_.left) / spanX * static_cast<float>(width_);
  const float ya = (rect.y - projection_.bottom) / spanY * static_cast<float>(height_);
  const float yb =
      (rect.y + rect.height - projection_.bottom) / spanY * static_cast<float>(height_);
  // With LoadPixelMatrix(0, 100, 50, 0) on a 100x50 target, a rectangle at y 10 of height 20 gives
  // ya 40 and yb 20. Sorting them makes v run upwards from 20 to 40, which keeps the texture
  // upright.
  const float yLow = std::min(ya, yb), yHigh = std::max(ya, yb);
  if (x0 == x1 || yLow == yHigh) return;
  // Pixels whose centres fall inside the rectangle are painted.
  const auto firstCentre = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
  const int columnFrom = std::max(firstCentre(std::min(x0, x1)), 0);
  const int columnTo = std::min(firstCentre(std::max(x0, x1)), width_);
  const int rowFrom = std::max(firstCentre(yLow), 0);
  const int rowTo = std::min(firstCentre(yHigh), height_);
  for (int y = rowFrom; y < rowTo; ++y) {
    const float v = (static_cast<float>(y) + 0.5f - yLow) / (yHigh - yLow);
    for (int x = columnFrom; x < columnTo; ++x) {
      // Measured from x0, which may be the right-hand edge, so a reversed horizontal span mirrors
      // the picture, unlike a reversed vertical one.
      const float u = (static_cast<float>(x) + 0.5f - x0) / (x1 - x0);
      const Color source = texture.GetPixelBilinear(u, v);
      Store(x, y, blend ? Over(source, GetPixel(x, y)) : source);
    }
  }
}

// Does no bounds check: callers must keep x and y inside the target, as Paint does by limiting its
// loops. In ARGB32 a channel of 0.25 becomes 63.75, rounds to 64 and is stored as 64/255, about
// 0.251.
void RenderTexture::Store(int x, int y, Color color) {
  color = glm::clamp(color, Color(0.0f), Color(1.0f));
  if (format_ == RenderTextureFormat::ARGB32) color = glm::round(color * 255.0f) / 255.0f;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = color;
}

}  // namespace engine
