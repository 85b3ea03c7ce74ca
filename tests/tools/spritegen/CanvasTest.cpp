/*
 * Checks the drawing tools from shape to file: signed distances of shapes, the pixel coverage a
 * canvas derives from such a distance, and the size check before pixels become a PNG.
 */
#include "tools/spritegen/Canvas.h"

#include <gtest/gtest.h>

#include "tools/spritegen/PngWriter.h"
#include "tools/spritegen/Sdf.h"

namespace spritegen {
namespace {

TEST(Sdf, SignsAndDistancesOfTheBasicShapes) {
  struct Case {
    const char* what;
    Shape shape;
    glm::vec2 at;
    float distance;
  };
  // Distances are negative inside and positive outside. The rounded corner's arc is centred on
  // (0.5, 0.5), 0.7071 from (1, 1), less the radius 0.5. The arc's nearest end to (0, -1) is (1,
  // 0), so the distance is the square root of 2 less half the 0.2 thickness.
  const Case cases[] = {
      {"circle centre", Sdf::Circle({0, 0}, 1), {0, 0}, -1},
      {"circle outside", Sdf::Circle({0, 0}, 1), {2, 0}, 1},
      {"box side", Sdf::RoundedBox({0, 0}, {1, 1}, 0.25f), {1.5f, 0}, 0.5f},
      {"box corner rounded", Sdf::RoundedBox({0, 0}, {1, 1}, 0.5f), {1, 1}, 0.7071068f - 0.5f},
      {"triangle inside", Sdf::Polygon({{-1, -1}, {1, -1}, {0, 1}}), {0, -0.5f}, -0.5f},
      {"triangle outside", Sdf::Polygon({{-1, -1}, {1, -1}, {0, 1}}), {0, -2}, 1},
      {"cut away", Sdf::Cut(Sdf::Circle({0, 0}, 1), Sdf::Circle({0, 0}, 0.5f)), {0, 0}, 0.5f},
      {"arc gap", Sdf::Arc({0, 0}, 1, 0, 90, 0.2f), {0, -1}, 1.4142136f - 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.shape(c.at), c.distance, 1e-4f);
  }
}

TEST(Canvas, EdgesAreAntialiasedAcrossOnePixel) {
  Canvas canvas(4, 1);
  // At one unit per pixel the centres lie at x = 0.5, 1.5 and 2.5, so the distances are -1, 0 and
  // 1 and the coverage 1, 0.5 and 0.
  canvas.SetUnits({0, 0}, 1.0f);
  // The edge runs through the middle of pixel 1: half of it is covered.
  canvas.Fill([](glm::vec2 p) { return p.x - 1.5f; }, glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(canvas.At(0, 0).a, 1.0f);
  EXPECT_NEAR(canvas.At(1, 0).a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(canvas.At(2, 0).a, 0.0f);
  EXPECT_FLOAT_EQ(canvas.At(1, 0).r, 1.0f) << "colour stays straight where coverage is partial";
}

TEST(PngWriter, RefusesPixelsThatDoNotMatchTheSize) {
  std::string error;
  // A 2x2 RGBA image needs 16 bytes and gets 3; the 1x1 image below gets exactly its 4.
  EXPECT_FALSE(PngWriter::Write("/tmp/never.png", 2, 2, std::vector<unsigned char>(3), error));
  EXPECT_NE(error.find("2x2"), std::string::npos);
  EXPECT_FALSE(PngWriter::Encode(1, 1, std::vector<unsigned char>(4)).empty());
}

}  // namespace
}  // namespace spritegen
