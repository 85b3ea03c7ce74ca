/*
 * Checks how a list of glyph atlas orders is kept as text and read back for a given window size,
 * and how a worker thread builds the ordered atlases for one later pick-up.
 */
#include "app/gl/AtlasPrefetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(AtlasPrefetchTest, AKeptListIsReadBackForItsOwnWindowSizeOnly) {
  const std::vector<app::AtlasOrder> orders = {{kFont, 96, false},
                                               {"/fonts/with space.ttf", 64, true}};
  const std::string kept = app::AtlasPrefetch::Write(1080, 1920, orders);
  EXPECT_EQ(app::AtlasPrefetch::Read(kept, 1080, 1920), orders);
  EXPECT_TRUE(app::AtlasPrefetch::Read(kept, 540, 960).empty()) << "another size lays out anew";
}

// Text that is not such a list (damaged, from another version) asks for nothing.
TEST(AtlasPrefetchTest, TextThatIsNotAListAsksForNothing) {
  // Reading is all or nothing. The third text lacks just its final line break, as a file cut short
  // would, and is refused; so are a flag other than 0 or 1, a negative size and an empty path.
  for (const char* text : {"", "1080x1920", "1080x1920\n96 0 /a.ttf", "1080x1920\nx 0 /a.ttf\n",
                           "1080x1920\n96 2 /a.ttf\n", "1080x1920\n-4 0 /a.ttf\n",
                           "1080x1920\n96 0 \n", "wide\n96 0 /a.ttf\n"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(app::AtlasPrefetch::Read(text, 1080, 1920).empty());
  }
}

TEST(AtlasPrefetchTest, MakesTheAtlasesItCanOnItsOwnThreadAndSkipsTheOthers) {
  app::AtlasPrefetch prefetch;
  const app::GlyphExtras extras[2] = {
      {U"\u4e2d", {}},  // a letter DejaVu lacks, with no face to take it from
      {}};
  // Take follows at once, so it has to wait for the thread. The font that does not exist is
  // skipped without disturbing the order of the others, and the missing letter does not fail its
  // atlas.
  prefetch.Start({{kFont, 32, false}, {"/no/such/font.ttf", 32, false}, {kFont, 48, true}}, extras);
  const std::vector<app::FetchedAtlas> made = prefetch.Take();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].order, (app::AtlasOrder{kFont, 32, false}));
  EXPECT_EQ(made[1].order, (app::AtlasOrder{kFont, 48, true}));
  for (const app::FetchedAtlas& fetched : made) {
    EXPECT_TRUE(fetched.atlas.Has(U'A'));
    EXPECT_FALSE(fetched.atlas.Bitmap().empty()) << "the picture waits for its upload";
  }
  EXPECT_GT(made[1].atlas.LineHeight(), made[0].atlas.LineHeight());
  EXPECT_TRUE(prefetch.Take().empty()) << "handed over once";
}

}  // namespace
