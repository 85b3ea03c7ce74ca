#pragma once
// The glyphs of one font rasterised once into a single-channel coverage
// picture (stb_truetype's packer), with where each glyph sits in it and how
// far it moves the pen. Covers printable ASCII and Latin-1, plus the extra
// letters asked for (those of the player's language): from the font when it has
// them, else from a fallback face (a Chinese or Japanese one) set to the same em,
// so only the letters the game shows are rasterised. Anything else is drawn as
// '?'. Kept free of GL so layout can be tested anywhere; the
// renderer uploads Bitmap() as a texture, then releases the CPU copy.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/platform/FontLocator.h"

namespace app {

/// Letters to rasterise beyond Latin-1, and where to take those the font lacks.
struct GlyphExtras {
  std::u32string codePoints;
  /// Tried in order for each letter the font lacks.
  std::vector<FontFace> fallbacks;
};

/// Where a glyph's picture is and how it sits on the baseline, in pixels (y down).
struct GlyphMetrics {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
  float advance = 0.0f;
};

class GlyphAtlas {
 public:
  /// Rasterises the font file at `pixelHeight`; false with `error` naming the file and cause.
  bool Load(const std::string& fontPath, float pixelHeight, std::string& error,
            const GlyphExtras& extras = {});

  /// Whether the atlas holds the glyph of a code point.
  bool Has(char32_t codePoint) const { return glyphs_.count(codePoint) != 0; }
  /// The glyph of a code point, or of '?' when the atlas lacks it.
  const GlyphMetrics& Find(char32_t codePoint) const;
  /// Pixels from the baseline up to the tallest glyph top.
  float Ascent() const { return ascent_; }
  /// Pixels from the baseline down to the lowest glyph bottom (positive).
  float Descent() const { return descent_; }
  /// The font's line height in pixels (ascent plus descent).
  float LineHeight() const { return ascent_ + descent_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Width * Height coverage values, first row at the top.
  const std::vector<std::uint8_t>& Bitmap() const { return bitmap_; }
  /// Frees the coverage picture once it lives on the GPU; metrics stay.
  void ReleaseBitmap();

 private:
  int width_ = 0;
  int height_ = 0;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  std::vector<std::uint8_t> bitmap_;
  std::unordered_map<char32_t, GlyphMetrics> glyphs_;
  GlyphMetrics missing_;
};

}  // namespace app
