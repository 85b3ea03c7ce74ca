#pragma once
// A render target drawn on the CPU: developer tools compose textures into it
// and read the result back into a Texture2D. It keeps its size, depth bits,
// colour format and sRGB flag as a device target would, and a projection that
// says how drawing coordinates map onto its pixels.
//
// Pixels are stored row by row from the bottom, as in Texture2D. The
// projection maps x from `left` to `right` across the target and y from
// `bottom` to `top` up it, so LoadPixelMatrix(0, w, h, 0) puts the origin at
// the top-left corner with y growing downwards. A drawn texture always appears
// upright: its top row lands on the rectangle's upper edge on the target,
// whichever way the projection runs. Drawing blends by the source's alpha
// (straight "over" compositing, so drawing onto a transparent target copies
// the texture as it is); Blit copies without blending.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTextureFormat.h"
#include "engine/render/RenderTextureRect.h"

namespace engine {

class Texture2D;

class RenderTexture {
 public:
  /// A target of that size, every pixel transparent black; negative sizes read as 0.
  RenderTexture(int width, int height, int depthBits = 0,
                RenderTextureFormat format = RenderTextureFormat::ARGB32, bool sRGB = false);

  /// Size in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Bits of the depth buffer (0, 16, 24 or 32 as asked).
  int DepthBits() const { return depthBits_; }
  /// The colour format.
  RenderTextureFormat Format() const { return format_; }
  /// Whether colours are meant to be read as sRGB.
  bool IsSRGB() const { return sRGB_; }

  /// The pixel at (x, y) counted from the bottom-left; transparent outside the target.
  Color GetPixel(int x, int y) const;
  /// Every pixel, row by row from the bottom.
  const std::vector<Color>& GetPixels() const { return pixels_; }
  /// Fills every pixel with one colour and resets the projection.
  void Clear(const Color& color);

  /// Sets the drawing projection (see the class comment).
  void LoadPixelMatrix(float left, float right, float bottom, float top);
  /// Saves the projection, to be brought back by PopMatrix.
  void PushMatrix();
  /// Restores the projection saved last; does nothing when none is saved.
  void PopMatrix();

  /// Draws `texture` stretched over `rect` (projection coordinates), blended by its alpha.
  void DrawTexture(const RenderTextureRect& rect, const Texture2D& texture);
  /// Copies `source` stretched over the whole target, alpha included, without blending.
  void Blit(const Texture2D& source);

 private:
  struct PixelProjection {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
  };

  void Paint(const RenderTextureRect& rect, const Texture2D& texture, bool blend);
  void Store(int x, int y, Color color);

  int width_ = 0;
  int height_ = 0;
  int depthBits_ = 0;
  RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
  bool sRGB_ = false;
  std::vector<Color> pixels_;
  PixelProjection projection_;
  std::vector<PixelProjection> savedProjections_;
};

}  // namespace engine
