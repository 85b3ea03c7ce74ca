#pragma once
// A picture being painted from distance-function shapes: each fill turns a
// shape's distance into pixel coverage (one-pixel antialiased edges, or a wide
// soft edge for shadows and glows) and lays paint over what is there. Shapes
// are given in design units: the origin, scale and an upward y axis are set per
// sprite, so an icon is drawn once in -1..1 whatever its pixel size.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "tools/spritegen/Sdf.h"

namespace spritegen {

class Canvas {
 public:
  /// Colour at a point, straight (not premultiplied) alpha.
  using Paint = std::function<glm::vec4(glm::vec2)>;

  /// A transparent canvas; units start centred, one unit = half the shorter side.
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Puts the design origin at `originPx` (from the top-left) with `pixelsPerUnit`, y up.
  void SetUnits(glm::vec2 originPx, float pixelsPerUnit);
  /// The design-unit point at the centre of pixel (x, y).
  glm::vec2 ToUnits(int x, int y) const;

  /// Paints the inside of `shape` in `color` with an antialiased edge.
  void Fill(const Shape& shape, glm::vec4 color);
  /// Paints the inside of `shape` with a colour chosen per point (gradients).
  void Fill(const Shape& shape, const Paint& paint);
  /// Paints `shape` with an edge faded over `softness` units each way (shadows, glows).
  void Soft(const Shape& shape, glm::vec4 color, float softness);

  /// The pixel at (x, y) from the top-left, straight alpha.
  glm::vec4 At(int x, int y) const;
  /// Every pixel as 8-bit RGBA, rows from the top, straight alpha.
  std::vector<unsigned char> ToRgba8() const;

 private:
  void Lay(int x, int y, glm::vec4 color, float coverage);

  int width_;
  int height_;
  glm::vec2 origin_;
  float pixelsPerUnit_;
  std::vector<glm::vec4> pixels_;  // premultiplied
};

}  // namespace spritegen
