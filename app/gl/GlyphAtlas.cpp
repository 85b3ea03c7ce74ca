#include "app/gl/GlyphAtlas.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace app {

namespace {

struct CodeRange {
  int first;
  int count;
};
// First code and count: 32 to 126 and 160 to 255.
constexpr CodeRange kRanges[] = {{32, 95}, {160, 96}};

bool InLatinRanges(char32_t cp) {
  for (const CodeRange& r : kRanges)
    if (cp >= static_cast<char32_t>(r.first) && cp < static_cast<char32_t>(r.first + r.count))
      return true;
  return false;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

// A fallback font mapped rather than read: a collection of Chinese and Japanese faces is
// twenty megabytes, of which the few letters rasterised touch a small part.
class MappedFont {
 public:
  explicit MappedFont(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
      void* at =
          ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (at != MAP_FAILED) {
        data_ = static_cast<const unsigned char*>(at);
        size_ = static_cast<std::size_t>(st.st_size);
      }
    }
    ::close(fd);
  }
  ~MappedFont() {
    if (data_) ::munmap(const_cast<unsigned char*>(data_), size_);
  }
  MappedFont(const MappedFont&) = delete;
  MappedFont& operator=(const MappedFont&) = delete;
  const unsigned char* Data() const { return data_; }

 private:
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

// A font's extra letters: which face, at what size, which code points.
struct ExtraSet {
  const unsigned char* data = nullptr;
  int index = 0;
  float size = 0.0f;  // as stbtt_pack_range takes it (negative: em pixels)
  std::vector<int> codePoints;
  std::vector<stbtt_packedchar> packed;
};

}  // namespace

bool GlyphAtlas::Load(const std::string& fontPath, float pixelHeight, std::string& error,
                      const GlyphExtras& extras) {
  std::vector<unsigned char> font;
  if (!ReadFile(fontPath, font)) {
    error = "cannot read the font '" + fontPath + "' (install fonts-dejavu-core)";
    return false;
  }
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

  // The extra letters, each from the first face that has it; a fallback face is set to the
  // font's em so its letters stand as tall as the font's own.
  std::vector<std::unique_ptr<MappedFont>> fallbackData;
  std::vector<ExtraSet> extraSets;
  if (!extras.codePoints.empty()) {
    std::vector<char32_t> wanted;
    for (char32_t cp : extras.codePoints)
      if (!InLatinRanges(cp)) wanted.push_back(cp);
    const auto take = [&](const stbtt_fontinfo& face, const unsigned char* data, int index,
                          float size) {
      ExtraSet set{data, index, size, {}, {}};
      std::erase_if(wanted, [&](char32_t cp) {
        if (stbtt_FindGlyphIndex(&face, static_cast<int>(cp)) == 0) return false;
        set.codePoints.push_back(static_cast<int>(cp));
        return true;
      });
      if (!set.codePoints.empty()) extraSets.push_back(std::move(set));
    };
    take(info, font.data(), 0, pixelHeight);
    const float emPixels = scale / stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    for (const FontFace& face : extras.fallbacks) {
      if (wanted.empty()) break;
      const unsigned char* data =
          fallbackData.emplace_back(std::make_unique<MappedFont>(face.file))->Data();
      const int offset = data ? stbtt_GetFontOffsetForIndex(data, face.index) : -1;
      stbtt_fontinfo fallback;
      if (offset < 0 || !stbtt_InitFont(&fallback, data, offset)) continue;
      take(fallback, data, face.index, STBTT_POINT_SIZE(emPixels));
    }
  }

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
    for (std::size_t e = 0; e < extraSets.size() && fitted; ++e) {
      ExtraSet& set = extraSets[e];
      set.packed.assign(set.codePoints.size(), stbtt_packedchar{});
      stbtt_pack_range range{};
      range.font_size = set.size;
      range.array_of_unicode_codepoints = set.codePoints.data();
      range.num_chars = static_cast<int>(set.codePoints.size());
      range.chardata_for_range = set.packed.data();
      fitted = stbtt_PackFontRanges(&pack, set.data, set.index, &range, 1) != 0;
    }
    stbtt_PackEnd(&pack);
    if (!fitted) continue;
    // The packer fills rows from the top: keep only the rows it used, so a
    // font that barely overflowed a size does not carry an empty half.
    int usedRows = 1;
    for (const auto& range : packed)
      for (const stbtt_packedchar& c : range) usedRows = std::max(usedRows, c.y1 + 1);
    for (const ExtraSet& set : extraSets)
      for (const stbtt_packedchar& c : set.packed) usedRows = std::max(usedRows, c.y1 + 1);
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
    for (const ExtraSet& set : extraSets) {
      for (std::size_t i = 0; i < set.codePoints.size(); ++i) {
        float x = 0.0f, y = 0.0f;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(set.packed.data(), width_, height_, static_cast<int>(i), &x, &y, &q, 0);
        glyphs_[static_cast<char32_t>(set.codePoints[i])] =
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
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(bitmap_);
}

const GlyphMetrics& GlyphAtlas::Find(char32_t codePoint) const {
  const auto it = glyphs_.find(codePoint);
  return it == glyphs_.end() ? missing_ : it->second;
}

}  // namespace app
