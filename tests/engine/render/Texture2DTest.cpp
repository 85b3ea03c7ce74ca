/*
 * Checks how a texture answers for points between its pixels and beyond its edges.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::Texture2D;

TEST(Texture2D, SamplesBetweenPixelCentresAndClampsAtTheEdges) {
  Texture2D t(2, 1);
  t.SetPixel(0, 0, Color(0, 0, 0, 1));
  t.SetPixel(1, 0, Color(1, 1, 1, 1));
  t.SetPixel(5, 0, Color(1, 0, 0, 1));  // outside: ignored
  // The pixel centres lie at u = 0.25 and 0.75, so u = 0.5 mixes black and white evenly.
  EXPECT_EQ(t.GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(t.GetPixelBilinear(0.0f, 0.0f), Color(0, 0, 0, 1));
  EXPECT_EQ(t.GetPixelBilinear(1.0f, 1.0f), Color(1, 1, 1, 1));
  // Reading outside clamps to the nearest pixel, here (1, 0).
  EXPECT_EQ(t.GetPixel(9, -3), Color(1, 1, 1, 1));
  EXPECT_FALSE(t.SetPixels({Color(1)})) << "a pixel list of the wrong size is refused";
}

}  // namespace
