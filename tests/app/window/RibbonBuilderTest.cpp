/*
 * Checks the strip of vertices built for a line that turns its width towards the camera. Line
 * makes a draw request with a fixed taper and colour run, kAbove fixes the view, and Build fills a
 * vertex list that holds two vertices for each point of the line. The tests read these pairs by
 * index: the distance inside a pair is the width there, and its midpoint lies on the line.
 */
#include <gtest/gtest.h>

#include "app/gl/RibbonBuilder.h"

namespace {

// The width tapers from 1 to 0.5 and the colour runs from red to blue, so a test can tell the
// start from the end.
engine::LineDraw Line(std::vector<engine::Vec3> points) {
  engine::LineDraw line;
  line.points = std::move(points);
  line.startWidth = 1.0f;
  line.endWidth = 0.5f;
  line.colorGradient.SetKeys({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 0, 1, 1), 1.0f}},
                             {{1.0f, 0.0f}});
  return line;
}

// Seen from straight above, as the table is.
const app::RibbonView kAbove{engine::Vec3(0, 10, 0), engine::Vec3(0, -1, 0), false};

TEST(RibbonBuilderTest, FacesTheCameraWithWidthAndColourAlongTheLength) {
  std::vector<app::SpriteVertex> out;
  app::RibbonBuilder::Build(Line({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}), kAbove, 1.0f, out);
  ASSERT_EQ(out.size(), 6u);
  // Left and right of a line along X, seen from above, lie along Z, flat on the table.
  EXPECT_NEAR(glm::length(out[0].position - out[1].position), 1.0f, 1e-4f);
  EXPECT_NEAR(out[0].position.y, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(out[4].position - out[5].position), 0.5f, 1e-4f) << "end width";
  // The middle point is half of the length along, so its width is 1 + (0.5 - 1) * 0.5 = 0.75.
  EXPECT_NEAR(glm::length(out[2].position - out[3].position), 0.75f, 1e-4f) << "halfway";
  EXPECT_FLOAT_EQ(out[0].color.r, 1.0f);
  EXPECT_FLOAT_EQ(out[5].color.b, 1.0f);
  // Across the ribbon uv.y goes from 0 on one side to 1 on the other.
  EXPECT_FLOAT_EQ(out[0].uv.y, 0.0f);
  EXPECT_FLOAT_EQ(out[1].uv.y, 1.0f);
}

TEST(RibbonBuilderTest, ShortAndDegenerateLines) {
  struct Case {
    const char* name;
    std::vector<engine::Vec3> points;
    bool loop;
    // Two for each point, a repeated point included. A loop comes back to its first point, so
    // three points give (3 + 1) * 2 = 8, while fewer than two points give nothing.
    std::size_t vertices;
  };
  const Case cases[] = {
      {"no point", {}, false, 0},
      {"one point", {{0, 0, 0}}, false, 0},
      {"repeated points", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, false, 6},
      {"towards the camera", {{0, 0, 0}, {0, 5, 0}}, false, 4},
      {"closed loop", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LineDraw line = Line(c.points);
    line.loop = c.loop;
    std::vector<app::SpriteVertex> out;
    app::RibbonBuilder::Build(line, kAbove, 1.0f, out);
    ASSERT_EQ(out.size(), c.vertices);
    for (const auto& v : out) {
      // A repeated point has no direction, and a line along the view has no sideways direction.
      // Normalising a zero vector there would give NaN, which this catches.
      EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.z));
    }
    if (c.loop) {
      // Midpoints are compared because the width differs at the two ends, 1 against 0.5, so the
      // corners themselves need not meet.
      const engine::Vec3 start = (out[0].position + out[1].position) * 0.5f;
      const engine::Vec3 end = (out[out.size() - 2].position + out.back().position) * 0.5f;
      EXPECT_NEAR(glm::length(start - end), 0.0f, 1e-4f) << "a loop ends where it began";
    }
  }
}

}  // namespace
