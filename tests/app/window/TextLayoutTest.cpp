/*
 * Checks how text becomes glyph quads around an anchor point, with y pointing up. The fixture
 * loads one font atlas for the whole suite, Lay runs the layout with a fixed style, and BoxOf
 * reduces the quads to the box around their ink. The tests compare that box with the place the
 * anchor and alignment call for, and check the UTF-8 reader both directly and through the layout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/gl/TextLayout.h"

namespace {

// The block's box from its glyph quads.
struct Box {
  // Starts inside out, so the first quad replaces all four sides; with no quads it stays that way.
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};

Box BoxOf(const std::vector<app::GlyphQuad>& quads) {
  Box b;
  for (const auto& q : quads) {
    b.left = std::min(b.left, q.min.x), b.bottom = std::min(b.bottom, q.min.y);
    b.right = std::max(b.right, q.max.x), b.top = std::max(b.top, q.max.y);
  }
  return b;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // The atlas is static and loaded once, before the first test; the tests share it through Lay.
    loaded_ = atlas_.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32.0f, error);
    ASSERT_TRUE(loaded_) << error;
  }
  static std::vector<app::GlyphQuad> Lay(const std::string& text, engine::TextAnchor anchor,
                                         engine::TextAlignment alignment = {}) {
    std::vector<app::GlyphQuad> quads;
    app::TextLayout::Build(text, app::TextStyle{2.0f, 1.0f, anchor, alignment}, atlas_, quads);
    return quads;
  }
  static inline app::GlyphAtlas atlas_;
  static inline bool loaded_ = false;
};

TEST_F(TextLayoutTest, TheAnchorSitsAtTheOrigin) {
  struct Case {
    engine::TextAnchor anchor;
    float x;  // where the origin is across the block: 0 left, 1 right
    float y;  // and up it: 0 bottom, 1 top
  };
  const Case cases[] = {{engine::TextAnchor::UpperLeft, 0, 1},
                        {engine::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                        {engine::TextAnchor::LowerRight, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    const Box b = BoxOf(Lay("Hello", c.anchor));
    const float width = b.right - b.left;
    // Ink does not quite fill the space the layout gives a line, hence the slack of 8% of the
    // width.
    EXPECT_NEAR(b.left + width * c.x, 0.0f, width * 0.08f);
    // Ink of "Hello" stays within one line, a little inside its top and bottom.
    const float lineTop = (1.0f - c.y) * 2.0f, lineBottom = lineTop - 2.0f;
    EXPECT_LE(b.top, lineTop + 1e-3f);
    EXPECT_GE(b.bottom, lineBottom - 1e-3f);
  }
}

TEST_F(TextLayoutTest, LinesStackDownAndAlign) {
  const auto quads = Lay("WWWW\nI", engine::TextAnchor::UpperLeft, engine::TextAlignment::Right);
  ASSERT_EQ(quads.size(), 5u);
  const app::GlyphQuad& i = quads.back();
  const Box first = BoxOf({quads.begin(), quads.begin() + 4});
  EXPECT_LT(i.max.y, first.bottom) << "the second line is below the first";
  EXPECT_NEAR(i.max.x, first.right, 0.4f) << "right-aligned lines end together";
}

TEST_F(TextLayoutTest, BadUtf8ShowsAsAQuestionMark) {
  std::size_t at = 0;
  // C3 A9 is the two-byte form of é, and `at` moves past both bytes. It is read and advanced by
  // the call, so it goes back to 0 before each new string.
  EXPECT_EQ(app::TextLayout::NextCodePoint("\xC3\xA9", at), U'\u00E9');
  EXPECT_EQ(at, 2u);
  at = 0;
  EXPECT_EQ(app::TextLayout::NextCodePoint("\xC3", at), U'?') << "cut off";
  at = 0;
  // The byte FF never occurs in valid UTF-8.
  EXPECT_EQ(app::TextLayout::NextCodePoint("\xFF", at), U'?');
  // The literal is split because a hex escape takes as many hex digits as follow, and would
  // swallow the b. Three quads show that the bad byte costs one glyph and the text after it is
  // kept.
  EXPECT_EQ(Lay("a\xFF"
                "b",
                engine::TextAnchor::UpperLeft)
                .size(),
            3u);
}

}  // namespace
