/*
 * Paints shapes by visiting every pixel, asking the shape for its distance at the pixel's centre
 * and turning that into coverage. Fill and Soft differ only in that conversion, and both hand the
 * result to Lay, which blends it over the stored pixel. Pixels are held premultiplied; At divides
 * the alpha out again, and ToRgba8 goes through At.
 */
#include "tools/spritegen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

namespace spritegen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      origin_(width / 2.0f, height / 2.0f),
      pixelsPerUnit_(std::min(width, height) / 2.0f),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), glm::vec4(0.0f)) {
}

void Canvas::SetUnits(glm::vec2 originPx, float pixelsPerUnit) {
  origin_ = originPx;
  pixelsPerUnit_ = pixelsPerUnit;
}

glm::vec2 Canvas::ToUnits(int x, int y) const {
  // The half pixel moves from corner to centre. On a fresh 100x100 canvas, pixel (0, 0) maps to
  // (-0.99, 0.99).
  return {(static_cast<float>(x) + 0.5f - origin_.x) / pixelsPerUnit_,
          (origin_.y - static_cast<float>(y) - 0.5f) / pixelsPerUnit_};
}

void Canvas::Lay(int x, int y, glm::vec4 color, float coverage) {
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  glm::vec4& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)];
  const glm::vec4 src(glm::vec3(color) * a, a);
  // Source-over blending; it needs no division because both colours are premultiplied.
  dst = src + dst * (1.0f - a);
}

void Canvas::Fill(const Shape& shape, glm::vec4 color) {
  Fill(shape, [color](glm::vec2) { return color; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const glm::vec2 p = ToUnits(x, y);
      // The distance is scaled to pixels first: a centre right on the edge gets 0.5, and one half
      // a pixel inside gets full coverage.
      const float coverage = std::clamp(0.5f - shape(p) * pixelsPerUnit_, 0.0f, 1.0f);
      if (coverage > 0.0f) Lay(x, y, paint(p), coverage);
    }
}

void Canvas::Soft(const Shape& shape, glm::vec4 color, float softness) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // The smoothstep falls from full at -softness through one half on the edge to nothing at
      // +softness. Softness must be above zero because it divides.
      const float t = std::clamp((shape(ToUnits(x, y)) + softness) / (2.0f * softness), 0.0f, 1.0f);
      Lay(x, y, color, 1.0f - t * t * (3.0f - 2.0f * t));
    }
}

glm::vec4 Canvas::At(int x, int y) const {
  const glm::vec4 p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(x)];
  return p.a > 0.0f ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.0f);
}

std::vector<unsigned char> Canvas::ToRgba8() const {
  std::vector<unsigned char> out;
  out.reserve(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const glm::vec4 c = At(x, y);
      for (int i = 0; i < 4; ++i)
        out.push_back(
            static_cast<unsigned char>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f)));
    }
  return out;
}

}  // namespace spritegen
