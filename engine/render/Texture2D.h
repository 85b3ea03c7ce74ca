#pragma once
// A picture kept in memory as RGBA pixels, rows from the bottom up (as the
// front end uploads and reads back). Developer tools compose and read
// textures with it on the CPU; materials name textures by their `name`, and
// the front end loads the image files of named textures itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureFormat.h"

namespace engine {

class Texture2D {
 public:
  /// The kind files and the asset table name these assets by.
  static constexpr std::string_view AssetKind() { return "texture"; }

  Texture2D() = default;
  /// A texture of that size, every pixel transparent black.
  Texture2D(int width, int height);

  std::string name;
  /// The pixel layout the texture says it has (copies keep it).
  TextureFormat format = TextureFormat::RGBA32;

  /// Size in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// The pixel at (x, y), coordinates clamped to the picture; transparent for an empty texture.
  Color GetPixel(int x, int y) const;
  /// Sets one pixel; coordinates outside the picture are ignored.
  void SetPixel(int x, int y, const Color& color);
  /// Bilinear sample at normalised coordinates (0..1, clamped).
  Color GetPixelBilinear(float u, float v) const;
  /// Every pixel, row by row from the bottom.
  const std::vector<Color>& GetPixels() const { return pixels_; }
  /// Replaces every pixel; a list of the wrong size is refused (returns false).
  bool SetPixels(std::vector<Color> pixels);
  /// Changes the size; the content is cleared.
  void Reinitialize(int width, int height);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine
