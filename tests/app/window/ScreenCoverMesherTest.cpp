/*
 * Checks the quads that cover a screen around a hole which closes as a factor goes from 0 to 1.
 * HoleRadius is tested by itself for its end values and its steady shrinking. Build is tested by
 * its effect: Inside and Covered ask whether chosen pixel centres fall in some quad, so the tests
 * do not depend on how the cover is cut into quads.
 */
#include "app/gl/ScreenCoverMesher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using app::ScreenCoverMesher;

constexpr int kWidth = 90, kHeight = 160;

// Whether `p` lies inside the quad (convex, either winding).
bool Inside(const app::CoverQuad& q, engine::Vec2 p) {
  // The cross product of an edge with the line to `p` tells on which side of the edge `p` lies. In
  // a convex quad an inside point is on the same side of all four edges, so two opposite signs
  // mean outside. Zero means `p` is in line with the edge and decides nothing, so a point on the
  // border counts as inside.
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const engine::Vec2 a(q.corners[i].position), b(q.corners[(i + 1) % 4].position);
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const int s = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}

bool Covered(const std::vector<app::CoverQuad>& quads, engine::Vec2 p) {
  for (const auto& q : quads)
    if (Inside(q, p)) return true;
  return false;
}

TEST(ScreenCoverMesher, TheHoleShrinksFromBeyondTheCornersToNothing) {
  // For 90 by 160 this is about 91.8, the distance from the middle to a corner; a hole larger than
  // that leaves the whole screen open.
  const float halfDiagonal = 0.5f * std::hypot(float(kWidth), float(kHeight));
  EXPECT_GT(ScreenCoverMesher::HoleRadius(0.0f, kWidth, kHeight), halfDiagonal);
  EXPECT_EQ(ScreenCoverMesher::HoleRadius(1.0f, kWidth, kHeight), 0.0f);
  float last = ScreenCoverMesher::HoleRadius(0.0f, kWidth, kHeight);
  for (int step = 1; step <= 20; ++step) {
    const float radius = ScreenCoverMesher::HoleRadius(step / 20.0f, kWidth, kHeight);
    EXPECT_LT(radius, last) << "at step " << step;
    last = radius;
  }
}

TEST(ScreenCoverMesher, CoversWhatTheFactorSays) {
  struct Case {
    const char* name;
    float factor;
    bool middle;
    bool corners;
  };
  // NaN fails every ordered comparison, so a plain range check can let it through; the case below
  // expects it to cover nothing, like factor 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case c :
       {Case{"none", 0.0f, false, false}, Case{"a little", 0.3f, false, true},
        Case{"most", 0.7f, false, true}, Case{"all", 1.0f, true, true},
        Case{"beyond all", 3.0f, true, true}, Case{"not a number", nan, false, false},
        Case{"below none", -1.0f, false, false}}) {
    SCOPED_TRACE(c.name);
    // The list already holds three quads, and the alpha check below runs over the whole list, so
    // quads left from before must not survive with another alpha.
    std::vector<app::CoverQuad> quads(3);
    ScreenCoverMesher::Build({c.factor, engine::Color(0.1f, 0.2f, 0.3f, 0.9f), 0}, kWidth, kHeight,
                             quads);
    // The half pixel moves the point to a pixel's centre, (45.5, 80.5), off the exact middle of
    // the screen.
    EXPECT_EQ(Covered(quads, {kWidth / 2.0f + 0.5f, kHeight / 2.0f + 0.5f}), c.middle);
    for (const engine::Vec2 corner :
         {engine::Vec2(0.5f, 0.5f), engine::Vec2(kWidth - 0.5f, 0.5f),
          engine::Vec2(0.5f, kHeight - 0.5f), engine::Vec2(kWidth - 0.5f, kHeight - 0.5f)})
      EXPECT_EQ(Covered(quads, corner), c.corners) << corner.x << "," << corner.y;
    for (const auto& q : quads)
      for (const auto& v : q.corners) EXPECT_FLOAT_EQ(v.color.a, 0.9f);
  }
}

TEST(ScreenCoverMesher, AnEmptyScreenGetsNoCover) {
  std::vector<app::CoverQuad> quads;
  // Factor 1 would cover a real screen completely, so the empty result comes from the zero width.
  ScreenCoverMesher::Build({1.0f, engine::Color(1.0f), 0}, 0, 100, quads);
  EXPECT_TRUE(quads.empty());
}

}  // namespace
