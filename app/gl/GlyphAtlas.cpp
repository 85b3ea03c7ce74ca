#include "app/gl/GlyphAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace app {

namespace {

struct CodeRange {
  int first;
  int count;
};
constexpr CodeRange kRanges[] = {{32, 95}, {160, 96}};

}  // namespace

bool GlyphAtlas::Load(const std::string& fontPath, float pixelHeight, std::string& error) {
  std::ifstream file(fontPath, std::ios::binary);
  if (!file) {
    error = "cannot read the font '" + fontPath + "' (install fonts-dejavu-core)";
    return false;
  }
  const std::vector<unsigned char> font((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (font.empty() ||
      !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    error = "the font '" + fontPath + "' is not a TrueType font";
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(-descent) * scale;

  // Grow the picture until every glyph fits: at each width half the height
  // first, then all of it. The packer fills rows from the top, so a half that
  // holds every glyph holds them where the square would: only the square's
  // empty rows (4 MB at 2048 for the largest raster) are never made.
  for (int attempt = 0; attempt < 10; ++attempt) {
    width_ = 256 << (attempt / 2);
    height_ = attempt % 2 == 0 ? width_ / 2 : width_;
    bitmap_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, bitmap_.data(), width_, height_, 0, 2, nullptr)) continue;
    // Oversampling sharpens small text drawn between pixels; large rasters are
    // sharp enough without it and take a quarter of the time to build.
    const unsigned int oversample = pixelHeight < 48.0f ? 2 : 1;
    stbtt_PackSetOversampling(&pack, oversample, oversample);
    std::vector<stbtt_packedchar> packed[std::size(kRanges)];
    bool fitted = true;
    for (std::size_t r = 0; r < std::size(kRanges) && fitted; ++r) {
      packed[r].resize(static_cast<std::size_t>(kRanges[r].count));
      fitted = stbtt_PackFontRange(&pack, font.data(), 0, pixelHeight, kRanges[r].first,
                                   kRanges[r].count, packed[r].data()) != 0;
    }
    stbtt_PackEnd(&pack);
    if (!fitted) continue;
    // The packer fills rows from the top: keep only the rows it used, so a
    // font that barely overflowed a size does not carry an empty half.
    int usedRows = 1;
    for (const auto& range : packed)
      for (const stbtt_packedchar& c : range) usedRows = std::max(usedRows, c.y1 + 1);
    height_ = std::min(height_, usedRows);
    bitmap_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    bitmap_.shrink_to_fit();
    glyphs_.clear();
    for (std::size_t r = 0; r < std::size(kRanges); ++r) {
      for (int i = 0; i < kRanges[r].count; ++i) {
        float x = 0.0f, y = 0.0f;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(packed[r].data(), width_, height_, i, &x, &y, &q, 0);
        glyphs_[static_cast<char32_t>(kRanges[r].first + i)] =
            GlyphMetrics{q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x};
      }
    }
    missing_ = glyphs_.at(U'?');
    return true;
  }
  error = "the font '" + fontPath + "' does not fit a glyph picture at " +
          std::to_string(pixelHeight) + " pixels";
  return false;
}

void GlyphAtlas::ReleaseBitmap() {
  std::vector<std::uint8_t>().swap(bitmap_);
}

const GlyphMetrics& GlyphAtlas::Find(char32_t codePoint) const {
  const auto it = glyphs_.find(codePoint);
  return it == glyphs_.end() ? missing_ : it->second;
}

}  // namespace app
