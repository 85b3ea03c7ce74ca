#pragma once
// Turns the interface's picture records into textured quads for the sprite
// batch: images whole, nine-sliced or filled (horizontal, vertical, radial),
// keeping the sprite's proportions when asked, and labels laid out in their
// rectangles glyph by glyph, rich-text runs in their own size, weight, slant
// and colour, with underlines and strike lines, and a text field's caret as a
// bar before the glyph at its byte; a label wider than its rectangle is set
// smaller to fit it. Quads are built in the
// rectangle's own space and then placed on the record's four corners, so
// turned widgets and world-space canvases come out right; a mask clips the
// quads of a screen-space picture on the processor, so clipped pictures still
// batch together. Free of GL: texture names are plain numbers.

#include <functional>
#include <vector>

#include "app/gl/GlyphAtlas.h"
#include "app/gl/SpriteBatch.h"
#include "app/gl/SpriteVertex.h"
#include "engine/render/RenderFrame.h"

namespace app {

/// One quad for the batch: corners in order around it, and how it samples.
struct UiQuad {
  SpriteVertex corners[4];
  unsigned int texture = 0;
  SpriteTexel texel = SpriteTexel::Color;
};

/// A font at one raster size, and the texture of its atlas.
struct UiFont {
  const GlyphAtlas* atlas = nullptr;
  unsigned int texture = 0;
};

class InterfaceMesher {
 public:
  /// Finds the font a label's run is set in, for a weight and a size in screen pixels.
  using FontSource = std::function<UiFont(const std::string& font, bool bold, float pixels)>;

  /// Appends the quads of an image whose sprite's texture is `texture`, `textureSize` pixels.
  static void Image(const engine::UiGraphicDraw& draw, unsigned int texture,
                    const engine::Vec2& textureSize, std::vector<UiQuad>& out);
  /// Appends the quads of a label; lines use `white` (a plain texture).
  static void Label(const engine::UiGraphicDraw& draw, const FontSource& fonts, unsigned int white,
                    std::vector<UiQuad>& out);
  /// Cuts the quads from `first` on to the draw's mask (screen-space, axis-aligned quads).
  static void Clip(const engine::UiGraphicDraw& draw, std::size_t first, std::vector<UiQuad>& out);
};

}  // namespace app
