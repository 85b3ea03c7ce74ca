#pragma once
// Lays a block of text out in its own flat space (x right, y up, one line
// `characterSize` units high) so that the anchor point of the block sits at
// the origin: the glyph rectangles 3D text draws at its node, and the
// interface's labels will draw in their rectangles. UTF-8 in; a byte
// sequence that is not UTF-8 shows as '?' rather than being dropped.

#include <string_view>
#include <vector>

#include "app/gl/GlyphAtlas.h"
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace app {

/// One glyph's rectangle in layout units and its place in the atlas.
struct GlyphQuad {
  engine::Vec2 min{0.0f};
  engine::Vec2 max{0.0f};
  engine::Vec2 uvMin{0.0f};
  engine::Vec2 uvMax{0.0f};
};

/// How a block is to be set.
struct TextStyle {
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  engine::TextAnchor anchor = engine::TextAnchor::UpperLeft;
  engine::TextAlignment alignment = engine::TextAlignment::Left;
};

class TextLayout {
 public:
  /// Appends the quads of `text` to `out` (kept between calls, so a frame allocates nothing).
  static void Build(std::string_view text, const TextStyle& style, const GlyphAtlas& atlas,
                    std::vector<GlyphQuad>& out);
  /// Decodes one code point at `i` and moves past it; malformed bytes give '?'.
  static char32_t NextCodePoint(std::string_view text, std::size_t& i);
};

}  // namespace app
