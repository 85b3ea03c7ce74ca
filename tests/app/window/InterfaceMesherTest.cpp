// The quads the interface's images and labels turn into, checked in screen
// pixels without a GL context.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/InterfaceMesher.h"

namespace {

using engine::UiGraphicDraw;
using engine::Vec2;
using engine::Vec3;

// A record of an overlay picture covering `lo` to `hi` on screen, one pixel a canvas unit.
UiGraphicDraw Record(Vec2 lo, Vec2 hi) {
  UiGraphicDraw d;
  // Bottom left, top left, top right, bottom right, with y running up. Corners 0 and 2 are
  // therefore opposite each other, which the checks on single quads below rely on.
  d.corners = {Vec3(lo.x, lo.y, 0), Vec3(lo.x, hi.y, 0), Vec3(hi.x, hi.y, 0), Vec3(hi.x, lo.y, 0)};
  d.screenRect = engine::ViewRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  d.size = hi - lo;
  d.unitScale = 1.0f;
  return d;
}

// Starts inside out, so the first point sets both ends. With no quads lo stays above hi.
struct Box {
  Vec2 lo{1e9f};
  Vec2 hi{-1e9f};
};

// Uses positions only, so it measures where the quads lie and not which part of the texture they
// show.
Box BoxOf(const std::vector<app::UiQuad>& quads) {
  Box b;
  for (const app::UiQuad& q : quads)
    for (const app::SpriteVertex& v : q.corners) {
      b.lo = glm::min(b.lo, Vec2(v.position));
      b.hi = glm::max(b.hi, Vec2(v.position));
    }
  return b;
}

// Area covered by the quads (each split into its two triangles).
float AreaOf(const std::vector<app::UiQuad>& quads) {
  // Half the cross product of two sides. The absolute value makes the result the same for either
  // winding.
  const auto tri = [](Vec3 a, Vec3 b, Vec3 c) {
    return 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  };
  // Overlapping quads are counted twice, so an area that comes out right speaks against overlaps
  // as well as gaps.
  float area = 0.0f;
  for (const app::UiQuad& q : quads)
    area += tri(q.corners[0].position, q.corners[1].position, q.corners[2].position) +
            tri(q.corners[0].position, q.corners[2].position, q.corners[3].position);
  return area;
}

// The record of a 128-pixel button sprite with 40-pixel borders.
void GiveButtonSprite(UiGraphicDraw& d) {
  d.textureName = "Button";
  d.spriteSize = Vec2(128.0f);
  // Left, bottom, right and top are all equal here, so the tests do not depend on the order of the
  // four.
  d.spriteBorder = engine::Vec4(40.0f, 40.0f, 40.0f, 40.0f);
}

// Checks each fill by the area it covers, which works for straight and radial cuts alike, whatever
// number of quads they are made of.
TEST(InterfaceMesherTest, FilledImagesCoverTheirShare) {
  struct Case {
    const char* name;
    engine::UiFillMethod method;
    int origin;
    float amount;
  };
  const Case cases[] = {
      {"horizontal from the left", engine::UiFillMethod::Horizontal, 0, 0.25f},
      {"horizontal from the right", engine::UiFillMethod::Horizontal, 1, 0.5f},
      {"vertical from the bottom", engine::UiFillMethod::Vertical, 0, 0.75f},
      {"radial, a quarter", engine::UiFillMethod::Radial360, 0, 0.25f},
      {"radial, an eighth from the top", engine::UiFillMethod::Radial360, 2, 0.125f},
      {"radial, seven eighths", engine::UiFillMethod::Radial360, 3, 0.875f},
      {"radial, all", engine::UiFillMethod::Radial360, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiGraphicDraw d = Record(Vec2(100, 100), Vec2(300, 200));
    d.imageType = engine::UiImageType::Filled;
    d.fillMethod = c.method;
    d.fillOrigin = c.origin;
    d.fillAmount = c.amount;
    std::vector<app::UiQuad> quads;
    app::InterfaceMesher::Image(d, 7, Vec2(64.0f), quads);
    // A radial share is a share of the area, not of the true angle. An eighth from the top must
    // cover 2500 of the 20000 square pixels, the triangle between the centre, the top middle and a
    // top corner. A real 45 degree wedge in this 200 by 100 rectangle would cover only 1250. The
    // tolerance is 40 square pixels.
    EXPECT_NEAR(AreaOf(quads), 200.0f * 100.0f * c.amount, 200.0f * 100.0f * 0.002f);
    const Box b = BoxOf(quads);
    // The area alone would not notice a fill of the right size in the wrong place, so the sides
    // are checked too.
    EXPECT_GE(b.lo.x, 100.0f - 1e-3f);
    EXPECT_LE(b.hi.x, 300.0f + 1e-3f);
  }
}

// Leaves the fill method unset and so relies on the record's default being the horizontal one.
TEST(InterfaceMesherTest, AHorizontalFillFromTheRightKeepsTheRightEdge) {
  UiGraphicDraw d = Record(Vec2(0, 0), Vec2(200, 50));
  d.imageType = engine::UiImageType::Filled;
  d.fillOrigin = 1;
  d.fillAmount = 0.25f;
  std::vector<app::UiQuad> quads;
  app::InterfaceMesher::Image(d, 7, Vec2(64.0f), quads);
  const Box b = BoxOf(quads);
  // A quarter of 200 is 50, so a fill held at the right edge starts at 200 - 50 = 150.
  EXPECT_FLOAT_EQ(b.lo.x, 150.0f);
  EXPECT_FLOAT_EQ(b.hi.x, 200.0f);
}

TEST(InterfaceMesherTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall) {
  struct Case {
    const char* name;
    Vec2 size;
    float cornerWidth;   // width of the bottom-left corner piece
    std::size_t pieces;  // a middle with no room is left out
  };
  // Two 40-pixel borders need 80 pixels. At 400 wide they fit and leave 320 for the middle. At 60
  // wide they shrink by 60 / 80 to 30 each, which uses up the width: the middle column drops out
  // and two columns of three pieces remain.
  const Case cases[] = {{"roomy", Vec2(400, 200), 40.0f, 9},
                        {"too narrow", Vec2(60, 200), 30.0f, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiGraphicDraw d = Record(Vec2(0), c.size);
    d.imageType = engine::UiImageType::Sliced;
    GiveButtonSprite(d);
    std::vector<app::UiQuad> quads;
    app::InterfaceMesher::Image(d, 7, Vec2(128.0f), quads);
    ASSERT_EQ(quads.size(), c.pieces);
    // The image starts at x = 0, so the right side of the first piece is also its width.
    EXPECT_FLOAT_EQ(quads[0].corners[2].position.x, c.cornerWidth);
    // The corner piece shows exactly the sprite's corner (bottom-left: v runs down the picture).
    EXPECT_FLOAT_EQ(quads[0].corners[2].uv.x, 40.0f / 128.0f);
    // Texture coordinates are the same in both cases: a narrowed border squeezes the sprite's
    // corner and does not crop it.
    EXPECT_FLOAT_EQ(quads[0].corners[0].uv.y, 1.0f);
    // The pieces together fill the whole rectangle, even when the middle column is gone.
    EXPECT_NEAR(AreaOf(quads), c.size.x * c.size.y, 1e-2f);
  }
}

TEST(InterfaceMesherTest, PreserveAspectCentresTheSpriteInTheRectangle) {
  UiGraphicDraw d = Record(Vec2(0), Vec2(200, 100));
  GiveButtonSprite(d);  // square
  d.preserveAspect = true;
  std::vector<app::UiQuad> quads;
  app::InterfaceMesher::Image(d, 7, Vec2(128.0f), quads);
  const Box b = BoxOf(quads);
  // The square sprite can be at most 100 high, so it is 100 wide as well. The 100 pixels left over
  // are split evenly, 50 on each side.
  EXPECT_EQ(b.lo, Vec2(50, 0));
  EXPECT_EQ(b.hi, Vec2(150, 100));
}

TEST(InterfaceMesherTest, AMaskCutsQuadsAndTheirTextureCoordinates) {
  UiGraphicDraw d = Record(Vec2(0), Vec2(100, 100));
  d.clipped = true;
  // Position, then size: the mask spans x from 50 to 150 and y from -10 to 50. Its overlap with
  // the image is 50 to 100 by 0 to 50, a quarter of it.
  d.clipRect = engine::ViewRect{50, -10, 100, 60};
  std::vector<app::UiQuad> quads;
  app::InterfaceMesher::Image(d, 7, Vec2(64.0f), quads);
  ASSERT_EQ(quads.size(), 1u);
  const Box b = BoxOf(quads);
  EXPECT_EQ(b.lo, Vec2(50, 0));
  EXPECT_EQ(b.hi, Vec2(100, 50));
  // The kept quarter samples the picture's right half, lower half (v runs down).
  for (const app::SpriteVertex& v : quads[0].corners) {
    EXPECT_GE(v.uv.x, 0.5f - 1e-5f);
    EXPECT_GE(v.uv.y, 0.5f - 1e-5f);
  }
  d.clipRect = engine::ViewRect{200, 200, 10, 10};
  // Clears the earlier quad, so the check below speaks only of the second call, whose mask misses
  // the image entirely.
  quads.clear();
  app::InterfaceMesher::Image(d, 7, Vec2(64.0f), quads);
  EXPECT_TRUE(quads.empty());
}

// Lays out labels with real glyph metrics. Both atlases are loaded once for the suite, since the
// tests only read them.
class InterfaceLabelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(regular_.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32.0f, error))
        << error;
    ASSERT_TRUE(bold_.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32.0f, error))
        << error;
  }
  // Stands in for the renderer's font lookup. It ignores the name and the size and gives each
  // atlas its own texture number, 1 for regular and 2 for bold, so a test can tell from a quad
  // which font was picked.
  static app::UiFont Font(const std::string&, bool bold, float) {
    return bold ? app::UiFont{&bold_, 2} : app::UiFont{&regular_, 1};
  }
  std::vector<app::UiQuad> Lay(const UiGraphicDraw& d) {
    std::vector<app::UiQuad> quads;
    // The 9 is the texture for parts that are not glyphs, such as underlines.
    app::InterfaceMesher::Label(d, &InterfaceLabelTest::Font, 9, quads);
    return quads;
  }
  static inline app::GlyphAtlas regular_;
  static inline app::GlyphAtlas bold_;
};

TEST_F(InterfaceLabelTest, AlignmentPlacesTheTextInsideItsRectangle) {
  struct Case {
    engine::TextAnchor alignment;
    float x;  // where the ink sits across the rectangle: 0 left, 0.5 centre, 1 right
    float y;
  };
  const Case cases[] = {{engine::TextAnchor::UpperLeft, 0, 1},
                        {engine::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                        {engine::TextAnchor::LowerRight, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    UiGraphicDraw d = Record(Vec2(100, 100), Vec2(500, 300));
    d.kind = engine::UiGraphicKind::Text;
    d.text = "Level 12";
    d.fontSize = 40;
    d.alignment = c.alignment;
    const auto quads = Lay(d);
    ASSERT_EQ(quads.size(), 7u);  // the space has no ink
    const Box b = BoxOf(quads);
    EXPECT_GE(b.lo.x, 100.0f);
    EXPECT_LE(b.hi.x, 500.0f);
    EXPECT_GE(b.lo.y, 100.0f - 12.0f);  // descenders may dip below a lower-aligned line
    EXPECT_LE(b.hi.y, 300.0f);
    const float inkX = (b.lo.x + b.hi.x) * 0.5f, roomX = 100.0f + 400.0f * c.x;
    // The ink's centre is expected half its width inside the edge it is aligned to. For a
    // left-aligned text that is 100 plus half the width, for a centred one 300, for a
    // right-aligned one 500 minus half. The 6 pixels allow for the blank space around glyphs.
    EXPECT_NEAR(inkX, roomX + (0.5f - c.x) * (b.hi.x - b.lo.x), 6.0f);
    // Upright: the first glyph's top edge is above its bottom edge, and it samples
    // the atlas's top (small v) at its top.
    const app::UiQuad& first = quads.front();
    EXPECT_GT(first.corners[2].position.y, first.corners[0].position.y);
    EXPECT_LT(first.corners[2].uv.y, first.corners[0].uv.y);
    EXPECT_EQ(first.texel, app::SpriteTexel::Coverage);
  }
}

TEST_F(InterfaceLabelTest, RichRunsPickTheirFontSizeColourAndLines) {
  UiGraphicDraw d = Record(Vec2(0), Vec2(600, 200));
  d.kind = engine::UiGraphicKind::RichText;
  d.text = "ab";
  d.fontSize = 20;
  engine::RichTextRun plain;
  plain.start = 0;
  plain.length = 1;
  plain.size = 20.0f;
  // Starts as a copy of the plain run, so its length is still 1 and it covers just the second
  // letter.
  engine::RichTextRun loud = plain;
  loud.start = 1;
  loud.bold = true;
  loud.underline = true;
  loud.size = 40.0f;
  loud.color = engine::Color(1, 0, 0, 1);
  d.runs = {plain, loud};
  const auto quads = Lay(d);
  ASSERT_EQ(quads.size(), 3u);  // a, b and b's underline
  // The texture numbers show the choice made for each quad: regular for a, bold for b, and the
  // non-glyph texture for the line.
  EXPECT_EQ(quads[0].texture, 1u);
  EXPECT_EQ(quads[1].texture, 2u);
  EXPECT_EQ(quads[2].texture, 9u);
  EXPECT_EQ(quads[1].corners[0].color, engine::Color(1, 0, 0, 1));
  // Corner 0 is at the bottom and corner 2 at the top, so the difference is positive for upright
  // glyphs.
  const auto height = [](const app::UiQuad& q) {
    return q.corners[2].position.y - q.corners[0].position.y;
  };
  EXPECT_GT(height(quads[1]), height(quads[0]) * 1.5f);
}

}  // namespace

TEST_F(InterfaceLabelTest, ATextTooWideForItsRectangleIsSetSmallerToFit) {
  struct Case {
    const char* text;
    bool shrinks;
  };
  const Case cases[] = {{"Level 12", false}, {"LEVEL 12 GESCHAFFT AUF ANHIEB!", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    UiGraphicDraw d = Record(Vec2(100, 100), Vec2(400, 200));
    d.kind = engine::UiGraphicKind::Text;
    d.text = c.text;
    d.fontSize = 40;
    d.alignment = engine::TextAnchor::MiddleCenter;
    const Box b = BoxOf(Lay(d));
    EXPECT_GE(b.lo.x, 100.0f);
    EXPECT_LE(b.hi.x, 400.0f);
    // The first letter's height shows the size the line was set in.
    const app::UiQuad first = Lay(d).front();
    const float capital = first.corners[2].position.y - first.corners[0].position.y;
    if (c.shrinks) {
      EXPECT_GT(b.hi.x - b.lo.x, 280.0f);  // it fills the width it has
      EXPECT_LT(capital, 26.0f);
    } else {
      EXPECT_GT(capital, 26.0f);
    }
  }
}

// A text field's caret: one plain bar, the line's height, between the glyphs at its byte
// (after a two-byte letter it stands past both bytes), and at the start of an empty field.
TEST_F(InterfaceLabelTest, ACaretIsABarBeforeTheGlyphAtItsByte) {
  struct Case {
    const char* text;
    int caret;
    int glyphsLeft;  // glyph quads drawn before the caret's bar
  };
  const Case cases[] = {{"AB", 0, 0}, {"AB", 1, 1}, {"AB", 2, 2}, {"\xC3\xA9X", 2, 1}, {"", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.caret));
    UiGraphicDraw d = Record(Vec2(100, 100), Vec2(500, 200));
    d.kind = engine::UiGraphicKind::Text;
    d.text = c.text;
    d.fontSize = 40;
    d.alignment = engine::TextAnchor::MiddleLeft;
    const auto plain = Lay(d);
    d.caret = c.caret;
    const auto quads = Lay(d);
    ASSERT_EQ(quads.size(), plain.size() + 1);
    const auto bar = std::find_if(quads.begin(), quads.end(),
                                  [](const app::UiQuad& q) { return q.texture == 9u; });
    ASSERT_NE(bar, quads.end());
    const Box barBox = BoxOf({*bar});
    EXPECT_GT(barBox.hi.y - barBox.lo.y, 30.0f);
    EXPECT_LT(barBox.hi.x - barBox.lo.x, 6.0f);
    EXPECT_GE(barBox.lo.x, 100.0f) << "inside the box";
    const float barX = (barBox.lo.x + barBox.hi.x) * 0.5f;
    for (int i = 0; i < static_cast<int>(plain.size()); ++i) {
      const Box glyph = BoxOf({plain[static_cast<std::size_t>(i)]});
      const float glyphX = (glyph.lo.x + glyph.hi.x) * 0.5f;
      if (i < c.glyphsLeft)
        EXPECT_LT(glyphX, barX) << "glyph " << i;
      else
        EXPECT_GT(glyphX, barX) << "glyph " << i;
    }
  }
}
