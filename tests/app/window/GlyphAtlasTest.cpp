/*
 * Loads an installed font into app::GlyphAtlas and checks that glyph coordinates lead to ink and
 * that metrics outlive the bitmap. InkUnder reads the bitmap, so it can only be used before
 * ReleaseBitmap.
 */
#include "app/gl/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Sums the coverage inside a glyph's texture rectangle, read back through its
// texture coordinates: a picture cut shorter than the coordinates assume
// would point them at empty or wrong rows.
long InkUnder(const app::GlyphAtlas& atlas, const app::GlyphMetrics& g) {
  // Rounding down at the start and up at the end takes in texels that the rectangle covers only in
  // part.
  const int x0 = static_cast<int>(std::floor(g.u0 * static_cast<float>(atlas.Width())));
  const int x1 = static_cast<int>(std::ceil(g.u1 * static_cast<float>(atlas.Width())));
  const int y0 = static_cast<int>(std::floor(g.v0 * static_cast<float>(atlas.Height())));
  const int y1 = static_cast<int>(std::ceil(g.v1 * static_cast<float>(atlas.Height())));
  long ink = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      ink += atlas.Bitmap()[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.Width()) +
                            static_cast<std::size_t>(x)];
  return ink;
}

TEST(GlyphAtlasTest, TheTrimmedPictureStillHoldsEveryGlyphWhereItsCoordinatesPoint) {
  // The height of the trimmed picture depends on how the glyphs pack, so several sizes are tried.
  for (const float pixels : {14.0f, 32.0f, 64.0f, 120.0f, 200.0f}) {
    SCOPED_TRACE("at " + std::to_string(pixels) + " pixels");
    app::GlyphAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(kFont, pixels, error)) << error;
    ASSERT_EQ(atlas.Bitmap().size(),
              static_cast<std::size_t>(atlas.Width()) * static_cast<std::size_t>(atlas.Height()));
    EXPECT_LE(atlas.Height(), atlas.Width());
    // Mixes a descender, a wide letter, a flat sign and accented letters up to U+00FF.
    for (const char32_t c : {U'A', U'g', U'W', U'~', U'\u00e9', U'\u00ff'}) {
      SCOPED_TRACE(static_cast<int>(c));
      const app::GlyphMetrics& g = atlas.Find(c);
      EXPECT_GE(g.v0, 0.0f);
      EXPECT_LE(g.v1, 1.0f);
      EXPECT_GT(InkUnder(atlas, g), 0) << "the glyph's rectangle shows no ink";
    }
  }
}

TEST(GlyphAtlasTest, ReleasingThePictureKeepsTheMetrics) {
  app::GlyphAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(kFont, 48.0f, error)) << error;
  // A copy, not a reference, so the values compared below are surely those from before the
  // release.
  const app::GlyphMetrics before = atlas.Find(U'Q');
  const int width = atlas.Width(), height = atlas.Height();
  atlas.ReleaseBitmap();
  EXPECT_TRUE(atlas.Bitmap().empty());
  EXPECT_EQ(atlas.Width(), width);
  EXPECT_EQ(atlas.Height(), height);
  EXPECT_EQ(atlas.Find(U'Q').v1, before.v1);
  EXPECT_EQ(atlas.Find(U'Q').advance, before.advance);
}

}  // namespace
