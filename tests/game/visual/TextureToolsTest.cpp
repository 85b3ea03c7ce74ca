// Texture compositing and read-back: the composed picture's pixels (base
// scaled to the target, overlay at its own size in the top-left corner), the
// targets the tools take and give back, and the copies' sizes and formats.

#include "game/visual/TextureTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Texture2D.h"
#include "game/visual/TextureMultiply.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

using engine::Color;
using engine::Texture2D;

const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kWhite(1, 1, 1, 1);
const Color kMagenta(1, 0, 1, 1), kCyan(0, 1, 1, 1), kBlack(0, 0, 0, 1);

/// Sets a pixel counted from the top-left, as a picture is seen.
void SetSeen(Texture2D& t, int x, int ySeen, const Color& c) {
  // Row 0 is the bottom of a texture, so in a picture 256 high the seen row 0 is stored row 255.
  t.SetPixel(x, t.Height() - 1 - ySeen, c);
}

/// A square picture in four quadrants as seen: red top-left, green top-right,
/// blue bottom-left, white bottom-right.
Texture2D Quadrants(int size) {
  Texture2D t(size, size);
  for (int ySeen = 0; ySeen < size; ++ySeen)
    for (int x = 0; x < size; ++x) {
      const bool top = ySeen < size / 2, left = x < size / 2;
      SetSeen(t, x, ySeen, top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite));
    }
  return t;
}

/// A one-pixel checker of magenta and cyan with a black top-left pixel: any
/// scaling or flip of it shows in the result.
Texture2D Checker(int size) {
  Texture2D t(size, size);
  // Neighbours alternate, so a shift by one pixel or a mirroring of an even-sized checker swaps
  // the two colours.
  for (int ySeen = 0; ySeen < size; ++ySeen)
    for (int x = 0; x < size; ++x) SetSeen(t, x, ySeen, (x + ySeen) % 2 ? kCyan : kMagenta);
  // A half turn of an even-sized checker leaves its pattern as it was; the one black corner gives
  // that away.
  SetSeen(t, 0, 0, kBlack);
  return t;
}

/// The colour at a pixel counted from the top-left of a picture of any kind.
template <class Picture>
Color Seen(const Picture& p, int x, int ySeen) {
  return p.GetPixel(x, p.Height() - 1 - ySeen);
}

// The engine is declared first because the log and the pool are taken from it. The tests count the
// targets in this pool to see whether the tools give back what they took.
class TextureToolsTest : public ::testing::Test {
 protected:
  testsupport::StandardTestEngine engine;
  engine::LogCapture log{engine.log};
  engine::RenderTexturePool& pool = engine::RenderTexturePool::Of(engine);
};

/// The 512 base and 128 overlay composed into 256, read as a texture, by either tool.
struct Composer {
  const char* name;
  std::function<std::shared_ptr<Texture2D>(game::TextureMultiply&, const Texture2D&,
                                           const Texture2D&)>
      compose;
};

TEST_F(TextureToolsTest, TheBaseIsScaledDownAndTheOverlayKeepsItsSizeInTheTopLeftQuarter) {
  const Texture2D base = Quadrants(512);
  const Texture2D over = Checker(128);
  // TextureTools hands back the render target, so its entry must read and release it;
  // TextureMultiply does the whole job in one call and takes the size from its fields. Both must
  // end with the same picture and no target in use.
  const std::vector<Composer> composers = {
      {"TextureTools",
       [this](TextureMultiply&, const Texture2D& b, const Texture2D& o) {
         auto target = TextureTools::TextureMul(&b, &o, 256, 256);
         EXPECT_EQ(pool.InUseCount(), 1u) << "the caller reads, then gives back";
         // Read before release: once given back, the target may be lent out again and drawn over.
         auto read = TextureTools::RenderTextureToTexture2D(target);
         pool.ReleaseTemporary(target);
         return read;
       }},
      {"TextureMultiply",
       [](TextureMultiply& tool, const Texture2D& b, const Texture2D& o) {
         tool.m_RtWidth = 256;
         tool.m_RtHeight = 256;
         return tool.GetResultTexture(&b, &o);
       }},
  };
  auto* tool = engine.GetScene().CreateRoot("Tool")->AddComponent<TextureMultiply>();
  for (const Composer& composer : composers) {
    SCOPED_TRACE(composer.name);
    const std::shared_ptr<Texture2D> result = composer.compose(*tool, base, over);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->Width(), 256);
    ASSERT_EQ(result->Height(), 256);
    EXPECT_EQ(result->format, engine::TextureFormat::ARGB32);
    EXPECT_EQ(pool.InUseCount(), 0u);
    EXPECT_EQ(pool.Active(), nullptr);
    // The overlay, pixel for pixel, the right way up.
    int mismatches = 0;
    // The 128 overlay covers exactly the quarter where the halved base is red, so red is never
    // looked for.
    for (int ySeen = 0; ySeen < 128; ++ySeen)
      for (int x = 0; x < 128; ++x)
        if (Seen(*result, x, ySeen) != Seen(over, x, ySeen)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Seen(*result, 0, 0), kBlack);
    // The base, halved: its quadrants are 128 pixels wide, with clean seams.
    EXPECT_EQ(Seen(*result, 128, 0), kGreen);
    // Halving maps target column 128 to source columns 256 and 257, both in the right half, and
    // row 127 to rows 254 and 255, still in the upper half. Pixels beside a seam therefore keep
    // their exact colour.
    EXPECT_EQ(Seen(*result, 255, 127), kGreen);
    EXPECT_EQ(Seen(*result, 0, 128), kBlue);
    EXPECT_EQ(Seen(*result, 127, 255), kBlue);
    EXPECT_EQ(Seen(*result, 128, 128), kWhite);
    EXPECT_EQ(Seen(*result, 255, 255), kWhite);
  }
  EXPECT_EQ(*tool->m_Rt, nullptr) << "a given-back target is not kept";
  EXPECT_FALSE(log.ContainsFragment("TextureTools"));
}

TEST_F(TextureToolsTest, TheCompositionTargetIsTheDescribedTemporaryOne) {
  const Texture2D base = Quadrants(4), over = Checker(2);
  auto* tool = engine.GetScene().CreateRoot("Tool")->AddComponent<TextureMultiply>();
  tool->m_RtWidth = 8;
  tool->m_RtHeight = 6;
  // Unlike GetResultTexture, this call leaves the target on loan and keeps it in m_Rt, which is
  // why one is still in use below.
  const std::shared_ptr<engine::RenderTexture> target = tool->TextureMul(&base, &over);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(*tool->m_Rt, target);
  EXPECT_EQ(target->Width(), 8);
  EXPECT_EQ(target->Height(), 6);
  EXPECT_EQ(target->DepthBits(), 16);
  EXPECT_EQ(target->Format(), engine::RenderTextureFormat::ARGB32);
  EXPECT_TRUE(target->IsSRGB());
  EXPECT_EQ(pool.InUseCount(), 1u);
  EXPECT_EQ(pool.Active(), nullptr) << "no target is left active";
}

TEST_F(TextureToolsTest, AHalfTransparentOverlayIsBlendedOverTheBase) {
  Texture2D base(2, 2), over(1, 1);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) base.SetPixel(x, y, kRed);
  // Over opaque red, half-opaque blue gives 0.5 red and 0.5 blue; eight bits hold that as 127 or
  // 128 of 255, hence the tolerance of one step. Alpha must come out as 0.5 + 1 * 0.5 = 1;
  // blending it like a colour would give 0.75.
  over.SetPixel(0, 0, Color(0, 0, 1, 0.5f));
  auto target = TextureTools::TextureMul(&base, &over, 2, 2);
  const Color blended = Seen(*target, 0, 0);
  EXPECT_NEAR(blended.r, 0.5f, 1.0f / 255);
  EXPECT_NEAR(blended.b, 0.5f, 1.0f / 255);
  EXPECT_FLOAT_EQ(blended.a, 1.0f);
  // The 1x1 overlay is not stretched, so the pixels to its right and below stay pure base.
  EXPECT_EQ(Seen(*target, 1, 0), kRed);
  EXPECT_EQ(Seen(*target, 0, 1), kRed);
}

TEST_F(TextureToolsTest, AMissingLayerIsReportedAndTheOtherStillDrawn) {
  const Texture2D red = [] {
    Texture2D t(1, 1);
    t.SetPixel(0, 0, kRed);
    return t;
  }();
  auto onlyOverlay = TextureTools::TextureMul(nullptr, &red, 2, 2);
  EXPECT_EQ(Seen(*onlyOverlay, 0, 0), kRed);
  EXPECT_EQ(Seen(*onlyOverlay, 1, 1), Color(0.0f));
  EXPECT_TRUE(log.ContainsFragment("no base texture"));
  auto onlyBase = TextureTools::TextureMul(&red, nullptr, 2, 2);
  // The one-pixel base is stretched over the whole target, so even the far corner is red.
  EXPECT_EQ(Seen(*onlyBase, 1, 1), kRed);
  EXPECT_TRUE(log.ContainsFragment("no overlay texture"));
  // Both layers are given, so the zero width alone is what yields null.
  EXPECT_EQ(TextureTools::TextureMul(&red, &red, 0, 2), nullptr);
}

TEST_F(TextureToolsTest, CopiesKeepSizeAndPixelsAndTakeTheirFormat) {
  // Two set pixels in opposite corners of a non-square picture reveal a flip or exchanged sides.
  // Only these two are compared.
  Texture2D source(3, 2);
  source.format = engine::TextureFormat::RGB24;
  source.SetPixel(0, 0, Color(0, 0, 1, 0.4f));
  source.SetPixel(2, 1, kGreen);
  auto target = pool.GetTemporary(3, 2);
  // The target gets the same picture, so copies read from it can be held against the source as
  // well.
  target->Blit(source);
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Texture2D>()> copy;
    engine::TextureFormat format;
  };
  // Only the SetGetPixels copy takes over the source's RGB24; the others come out as RGBA32 or
  // ARGB32.
  const std::vector<Case> cases = {
      {"SetGetPixels", [&] { return TextureTools::CreateTextureBySetGetPixels(&source); },
       engine::TextureFormat::RGB24},
      {"TextureToTexture2D", [&] { return TextureTools::TextureToTexture2D(&source); },
       engine::TextureFormat::RGBA32},
      {"TargetToTexture2D", [&] { return TextureTools::TextureToTexture2D(target); },
       engine::TextureFormat::RGBA32},
      {"RenderTextureToTexture2D", [&] { return TextureTools::RenderTextureToTexture2D(target); },
       engine::TextureFormat::ARGB32},
  };
  // A second borrowed target, unrelated to the copies, is made active before each one to see that
  // reading back restores it. Together with the blitted target it makes the two still in use at
  // the end; a leaked temporary would make three.
  const auto outsider = pool.GetTemporary(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pool.SetActive(outsider);
    const std::shared_ptr<Texture2D> copy = c.copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Width(), 3);
    EXPECT_EQ(copy->Height(), 2);
    EXPECT_EQ(copy->format, c.format);
    for (int c2 = 0; c2 < 4; ++c2)
      EXPECT_NEAR(copy->GetPixel(0, 0)[c2], source.GetPixel(0, 0)[c2], 1.0f / 255);
    EXPECT_EQ(copy->GetPixel(2, 1), kGreen);
    EXPECT_EQ(pool.Active(), outsider) << "the active target is put back";
    copy->SetPixel(2, 1, kRed);
    EXPECT_EQ(source.GetPixel(2, 1), kGreen) << "a copy is a copy";
  }
  EXPECT_EQ(pool.InUseCount(), 2u) << "TextureToTexture2D gave its temporary target back";
  EXPECT_FALSE(log.ContainsFragment("RenderTexturePool"));
}

TEST_F(TextureToolsTest, NothingToCopyGivesNoTextureAndALine) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Texture2D>()> copy;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"SetGetPixels", [] { return TextureTools::CreateTextureBySetGetPixels(nullptr); },
       "Texture is null"},
      {"TextureToTexture2D",
       [] { return TextureTools::TextureToTexture2D(static_cast<const Texture2D*>(nullptr)); },
       "no texture to copy"},
      {"RenderTextureToTexture2D", [] { return TextureTools::RenderTextureToTexture2D(nullptr); },
       "no render target to read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so a line from an earlier one cannot satisfy the check.
    log.Clear();
    EXPECT_EQ(c.copy(), nullptr);
    EXPECT_TRUE(log.ContainsFragment(c.line));
  }
  // The loop looks at the text alone; this repeat also pins the level of the message to Error.
  log.Clear();
  TextureTools::CreateTextureBySetGetPixels(nullptr);
  EXPECT_TRUE(log.Contains("Texture is null", engine::LogLevel::Error));
}

}  // namespace
}  // namespace game
