// CPU render targets: how the projection places a drawn texture, alpha
// blending and plain copies, 8-bit storage, and the temporary-target pool
// with its active target and read-back.

#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Every channel is exactly 0 or 1, which 8-bit storage keeps without rounding, so these colours
// can be compared with no tolerance.
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kWhite(1, 1, 1, 1);
// Transparent black, which is what a target reads as wherever nothing was drawn.
const Color kClear(0, 0, 0, 0);

/// A 2x2 texture with a different colour in each corner (rows from the bottom).
Texture2D Corners() {
  Texture2D t(2, 2);
  t.SetPixel(0, 0, kRed);    // bottom-left
  t.SetPixel(1, 0, kGreen);  // bottom-right
  t.SetPixel(0, 1, kBlue);   // top-left
  t.SetPixel(1, 1, kWhite);  // top-right
  return t;
}

// The default tolerance is one step of 8-bit storage. It is needed for values such as 0.5, which
// falls between the steps 127 and 128.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1.0f / 255) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

// One projection and one rectangle with the picture they must give. The projection stretches left
// to right and bottom to top over the whole target; when bottom is greater than top, y grows
// downward.
struct PlacementCase {
  const char* name;
  float left, right, bottom, top;  // projection
  RenderTextureRect rect;
  // Expected colours of the 4x4 target, written as seen: first line is the top row.
  std::vector<std::string> rows;
};

// Any character other than the four colour letters, such as the '.' in the tables, stands for a
// pixel left clear.
Color FromLetter(char letter) {
  switch (letter) {
    case 'R':
      return kRed;
    case 'G':
      return kGreen;
    case 'B':
      return kBlue;
    case 'W':
      return kWhite;
    default:
      return kClear;
  }
}

class RenderTexturePlacement : public ::testing::TestWithParam<PlacementCase> {};

// The projection must be loaded before drawing, since it decides which pixels the rectangle
// covers. All 16 pixels are compared, so paint outside the rectangle fails the test too.
TEST_P(RenderTexturePlacement, TheTextureLandsUprightWhereTheProjectionPutsTheRect) {
  const PlacementCase& c = GetParam();
  RenderTexture target(4, 4);
  target.LoadPixelMatrix(c.left, c.right, c.bottom, c.top);
  target.DrawTexture(c.rect, Corners());
  for (int line = 0; line < 4; ++line)
    for (int x = 0; x < 4; ++x) {
      SCOPED_TRACE("row seen " + std::to_string(line) + ", column " + std::to_string(x));
      ExpectColorNear(
          target.GetPixel(x, 3 - line),
          FromLetter(c.rows[static_cast<std::size_t>(line)][static_cast<std::size_t>(x)]), 0.0f);
    }
}

// With bottom 0 and top 4, the rect {0, 2, 2, 2} covers y from 2 to 4, the upper half; with bottom
// 4 and top 0, {0, 0, 2, 2} names the same upper-left corner, and both give the same upright
// picture. The half-scale case spreads 2 units over 4 pixels, so its 1x1 rect covers 2x2 pixels.
// The last rect starts at 5, beyond the edge at 4, and paints nothing. Each case's name becomes
// part of its test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Projections, RenderTexturePlacement,
                         ::testing::Values(PlacementCase{"BottomUpUpperLeft",
                                                         0,
                                                         4,
                                                         0,
                                                         4,
                                                         RenderTextureRect{0, 2, 2, 2},
                                                         {"BW..", "RG..", "....", "...."}},
                                           PlacementCase{"TopLeftOriginCorner",
                                                         0,
                                                         4,
                                                         4,
                                                         0,
                                                         RenderTextureRect{0, 0, 2, 2},
                                                         {"BW..", "RG..", "....", "...."}},
                                           PlacementCase{"TopLeftOriginLowerRight",
                                                         0,
                                                         4,
                                                         4,
                                                         0,
                                                         RenderTextureRect{2, 2, 2, 2},
                                                         {"....", "....", "..BW", "..RG"}},
                                           PlacementCase{"BottomUpLowerRight",
                                                         0,
                                                         4,
                                                         0,
                                                         4,
                                                         RenderTextureRect{2, 0, 2, 2},
                                                         {"....", "....", "..BW", "..RG"}},
                                           PlacementCase{"HalfScaleProjection",
                                                         0,
                                                         2,
                                                         0,
                                                         2,
                                                         RenderTextureRect{0, 0, 1, 1},
                                                         {"....", "....", "BW..", "RG.."}},
                                           PlacementCase{"OutsideTheTarget",
                                                         0,
                                                         4,
                                                         0,
                                                         4,
                                                         RenderTextureRect{5, 5, 2, 2},
                                                         {"....", "....", "....", "...."}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RenderTexture, DrawingBlendsByAlphaAndBlitCopies) {
  Texture2D halfBlue(1, 1);
  halfBlue.SetPixel(0, 0, Color(0, 0, 1, 0.5f));

  RenderTexture overRed(1, 1);
  Texture2D red(1, 1);
  red.SetPixel(0, 0, kRed);
  overRed.DrawTexture(RenderTextureRect{0, 0, 1, 1}, red);
  // Blue at alpha 0.5 over opaque red gives half of each, (0.5, 0, 0.5), and the alpha ends at 0.5
  // + 1 * 0.5 = 1.
  overRed.DrawTexture(RenderTextureRect{0, 0, 1, 1}, halfBlue);
  ExpectColorNear(overRed.GetPixel(0, 0), Color(0.5f, 0, 0.5f, 1));

  RenderTexture overNothing(1, 1);
  // Over an empty target the transparent black below must not darken the colour: blue stays at 1
  // with alpha 0.5, where a plain mix with the clear colour would give 0.5.
  overNothing.DrawTexture(RenderTextureRect{0, 0, 1, 1}, halfBlue);
  ExpectColorNear(overNothing.GetPixel(0, 0), Color(0, 0, 1, 0.5f));

  RenderTexture blitted(1, 1);
  blitted.DrawTexture(RenderTextureRect{0, 0, 1, 1}, red);
  // A blit replaces colour and alpha alike, so nothing of the red below remains and the alpha
  // drops from 1 to 0.5.
  blitted.Blit(halfBlue);
  ExpectColorNear(blitted.GetPixel(0, 0), Color(0, 0, 1, 0.5f));
}

TEST(RenderTexture, EightBitTargetsRoundWhatTheyStoreAndHalfTargetsDoNot) {
  Texture2D grey(1, 1);
  grey.SetPixel(0, 0, Color(0.3f, 0.3f, 0.3f, 1));
  RenderTexture eightBit(1, 1, 0, RenderTextureFormat::ARGB32);
  // The last argument marks the target as sRGB, which IsSRGB reports below; the stored 0.3 still
  // comes back unchanged.
  RenderTexture half(1, 1, 0, RenderTextureFormat::ARGBHalf, true);
  eightBit.Blit(grey);
  half.Blit(grey);
  // 0.3 * 255 is about 76.5 and is stored as 77, where cutting off the fraction would give 76.
  EXPECT_FLOAT_EQ(eightBit.GetPixel(0, 0).r, 77.0f / 255.0f);
  EXPECT_FLOAT_EQ(half.GetPixel(0, 0).r, 0.3f);
  EXPECT_TRUE(half.IsSRGB());
  EXPECT_EQ(half.Format(), RenderTextureFormat::ARGBHalf);
}

TEST(RenderTexture, PopMatrixRestoresTheSavedProjectionAndIgnoresAnEmptyStack) {
  RenderTexture target(4, 4);
  target.PopMatrix();  // nothing saved: harmless
  target.PushMatrix();
  // Turns the y axis over between push and pop. If this projection were still in force, the 1x1
  // rect at the origin would land in the top row, at pixel (0, 3).
  target.LoadPixelMatrix(0, 4, 4, 0);
  target.PopMatrix();
  Texture2D red(1, 1);
  red.SetPixel(0, 0, kRed);
  target.DrawTexture(RenderTextureRect{0, 0, 1, 1}, red);
  EXPECT_EQ(target.GetPixel(0, 0), kRed) << "the bottom-up projection is back";
  EXPECT_EQ(target.GetPixel(0, 3), kClear);
}

class RenderTexturePoolTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in order, and both the log capture and the pool
  // are taken from this engine.
  Engine engine;
  LogCapture log{engine.log};
  RenderTexturePool& pool = RenderTexturePool::Of(engine);
};

// Takes a target, paints it, gives it back and asks again. A request with depth 24 passes the free
// target by, while one with depth 16 gets the very same object, with the red of its earlier use
// gone.
TEST_F(RenderTexturePoolTest, AGivenBackTargetIsReusedForTheSameDescriptionAndCleared) {
  std::shared_ptr<RenderTexture> first = pool.GetTemporary(4, 4, 16);
  Texture2D red(1, 1);
  red.SetPixel(0, 0, kRed);
  first->Blit(red);
  first->LoadPixelMatrix(0, 1, 1, 0);
  pool.ReleaseTemporary(first);
  EXPECT_EQ(pool.FreeCount(), 1u);

  // The target returned here is never given back to the pool, so it still counts as in use.
  // Together with the one taken next, that makes the 2 checked below.
  EXPECT_NE(pool.GetTemporary(4, 4, 24), first) << "another depth is another target";
  std::shared_ptr<RenderTexture> again = pool.GetTemporary(4, 4, 16);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->GetPixel(0, 0), kClear);
  again->DrawTexture(RenderTextureRect{0, 0, 1, 1}, red);
  EXPECT_EQ(again->GetPixel(0, 0), kRed) << "the projection was reset as well";
  EXPECT_EQ(pool.InUseCount(), 2u);
  EXPECT_EQ(&RenderTexturePool::Of(engine), &pool) << "one pool per engine";
}

// Each mistake is answered with a harmless result and a log line holding the case's fragment,
// rather than with an exception.
TEST_F(RenderTexturePoolTest, MistakenRequestsAndReleasesAreRefusedWithALine) {
  struct Case {
    const char* name;
    std::function<void(RenderTexturePool&)> act;
    const char* fragment;
  };
  const std::vector<Case> cases = {
      {"zero width", [](RenderTexturePool& p) { EXPECT_EQ(p.GetTemporary(0, 4), nullptr); },
       "0x4 pixels"},
      {"released twice",
       [](RenderTexturePool& p) {
         auto t = p.GetTemporary(2, 2);
         p.ReleaseTemporary(t);
         // The second release must not enter the target in the free list again, or two later
         // requests could be handed the same object.
         p.ReleaseTemporary(t);
         EXPECT_EQ(p.FreeCount(), 1u);
       },
       "got back already"},
      {"not from the pool",
       [](RenderTexturePool& p) {
         p.ReleaseTemporary(std::make_shared<RenderTexture>(3, 3));
         EXPECT_EQ(p.FreeCount(), 0u);
       },
       "did not hand out"},
      {"released while active",
       [](RenderTexturePool& p) {
         auto t = p.GetTemporary(2, 2);
         p.SetActive(t);
         // Releasing the active target also ends its being active, so no later read goes to a
         // target that was given back.
         p.ReleaseTemporary(t);
         EXPECT_EQ(p.Active(), nullptr);
       },
       "while active"},
      {"read with none active",
       [](RenderTexturePool& p) {
         Texture2D into(1, 1);
         EXPECT_FALSE(p.ReadPixels(into, 0, 0, 1, 1, 0, 0));
       },
       "no active target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A pool belongs to its engine, so a new engine per case keeps free targets, the active target
    // and log lines of one case from reaching the next.
    Engine fresh;
    LogCapture freshLog(fresh.log);
    c.act(RenderTexturePool::Of(fresh));
    EXPECT_TRUE(freshLog.ContainsFragment(c.fragment));
  }
}

TEST_F(RenderTexturePoolTest, OnlyAFewGivenBackTargetsAreKept) {
  std::vector<std::shared_ptr<RenderTexture>> taken;
  // Takes three more targets than the pool keeps and holds them all at once. Releasing each inside
  // this loop would let the pool hand the same one out again, and the limit would never be
  // reached.
  for (std::size_t i = 0; i < RenderTexturePool::kMaxFreeTargets + 3; ++i)
    taken.push_back(pool.GetTemporary(1, 1));
  for (const auto& t : taken) pool.ReleaseTemporary(t);
  EXPECT_EQ(pool.FreeCount(), RenderTexturePool::kMaxFreeTargets);
  EXPECT_EQ(pool.InUseCount(), 0u);
}

TEST_F(RenderTexturePoolTest, ReadPixelsCopiesFromTheActiveTargetAndSkipsWhatFallsOutside) {
  auto target = pool.GetTemporary(2, 2);
  target->Blit(Corners());
  pool.SetActive(target);
  Texture2D into(2, 2);
  // Asks for the 2x2 block at (1, 0) of the target, to be placed at (0, 1) of the texture. Only
  // target pixel (1, 0) exists and also has a place to go. The other pixels are skipped one by
  // one, and the call still succeeds and logs nothing.
  EXPECT_TRUE(pool.ReadPixels(into, 1, 0, 2, 2, 0, 1));
  EXPECT_EQ(into.GetPixel(0, 1), kGreen);  // (1, 0) of the target
  EXPECT_EQ(into.GetPixel(1, 1), kClear) << "column 2 of the target does not exist";
  EXPECT_EQ(into.GetPixel(0, 0), kClear) << "row 1 of the target falls above the texture";
  EXPECT_FALSE(log.ContainsFragment("RenderTexturePool"));
}

}  // namespace
}  // namespace engine
