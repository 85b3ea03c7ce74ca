/*
 * Turns UTF-8 text into positioned glyph rectangles in two passes. The first measures the widest
 * line and counts the lines, which fixes the block's corner for the chosen anchor; the second
 * walks the lines again, shifts them for alignment and moves a pen along the baseline. Both passes
 * decode with the same function, so their widths agree. Quads are appended, so the caller clears
 * the output when starting afresh.
 */
#include "app/gl/TextLayout.h"

#include <algorithm>

namespace app {

// `i` must be inside the text on entry; it moves by at least one byte, so a decoding loop always
// ends.
char32_t TextLayout::NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  // The lead byte's high bits tell how many bytes follow and its low bits start the value. E2 82
  // AC starts at 2, becomes 0x82, then 0x20AC, the euro sign.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return U'?';
  }
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so a character cut short by a newline gives '?' and the
    // newline still counts.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'?';
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

void TextLayout::Build(std::string_view text, const TextStyle& style, const GlyphAtlas& atlas,
                       std::vector<GlyphQuad>& out) {
  if (text.empty() || atlas.LineHeight() <= 0.0f) return;
  // Atlas metrics are in its own raster units; this makes one atlas line `characterSize` high.
  const float scale = style.characterSize / atlas.LineHeight();
  const float baselineStep = style.characterSize * style.lineSpacing;

  // First pass: the width of every line and of the block.
  float blockWidth = 0.0f;
  float lineWidth = 0.0f;
  int lines = 1;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp == U'\n') {
      blockWidth = std::max(blockWidth, lineWidth);
      lineWidth = 0.0f;
      ++lines;
      continue;
    }
    lineWidth += atlas.Find(cp).advance * scale;
  }
  blockWidth = std::max(blockWidth, lineWidth);
  // The last line adds its own height, not a full step: size 2, spacing 1.5 and 3 lines give 2 + 3
  // * 2 = 8.
  const float blockHeight = style.characterSize + baselineStep * static_cast<float>(lines - 1);

  // The block's top-left corner relative to the anchor at the origin.
  const float left = -engine::TextAnchorX(style.anchor) * blockWidth;
  const float top = (1.0f - engine::TextAnchorY(style.anchor)) * blockHeight;
  const float align = style.alignment == engine::TextAlignment::Left     ? 0.0f
                      : style.alignment == engine::TextAlignment::Center ? 0.5f
                                                                         : 1.0f;

  std::size_t lineStart = 0;
  float baseline = top - atlas.Ascent() * scale;
  // The comparison includes the end so that text ending in a newline gets its empty last line,
  // matching the first pass's count.
  while (lineStart <= text.size()) {
    // A plain byte search works because UTF-8 never uses the newline byte inside a longer
    // character.
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size();) width += atlas.Find(NextCodePoint(line, i)).advance;
    // The line's spare width is shared out by `align`: in a block 10 wide, a centred line of 6
    // starts 2 from the left.
    float pen = left + (blockWidth - width * scale) * align;
    for (std::size_t i = 0; i < line.size();) {
      const GlyphMetrics& g = atlas.Find(NextCodePoint(line, i));
      // Glyphs without a width, such as a space, add no quad but still advance the pen.
      if (g.x1 > g.x0) {
        // Atlas rows run downwards; layout y runs up.
        out.push_back(GlyphQuad{{pen + g.x0 * scale, baseline - g.y1 * scale},
                                {pen + g.x1 * scale, baseline - g.y0 * scale},
                                {g.u0, g.v1},
                                {g.u1, g.v0}});
      }
      pen += g.advance * scale;
    }
    baseline -= baselineStep;
    lineStart = lineEnd + 1;
  }
}

}  // namespace app
