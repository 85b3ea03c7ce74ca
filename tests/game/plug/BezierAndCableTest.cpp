/*
 * Checks curve sampling on plain numbers, then the cable that is laid with it from a plug to its
 * device. The curve test needs no scene. The cable tests build a level, step frames and compare
 * the line renderer's points with Bezier2 evaluated at points worked out by hand. Plugs, sockets
 * and devices have to be placed before Play, because Play moves the level into the scene.
 */
#include <gtest/gtest.h>

#include "PlugTestScene.h"
#include "game/plug/Bezier.h"

namespace {

using engine::Vec3;
using game::Bezier;
using plugtest::PlugTestScene;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(BezierTest, PathsLeaveOutTheStartAndEndOnTheEndPoint) {
  const Vec3 p0(0, 0, 0), p1(8, 0, -2), p2(10, 0, 10);
  struct Case {
    float count;
    std::size_t size;
  };
  // The size is the count cut to a whole number, and -3 and NaN give an empty path. A count of 2.5
  // samples t = 0.4 and t = 0.8, so that path stops short of the end point.
  for (const Case c : {Case{1.0f, 1}, Case{50.0f, 50}, Case{2.5f, 2}, Case{0.5f, 0}, Case{-3.0f, 0},
                       Case{std::nanf(""), 0}}) {
    SCOPED_TRACE(c.count);
    const auto path = Bezier::Bezier2Path(p0, p1, p2, c.count);
    ASSERT_EQ(path.size(), c.size);
    for (std::size_t i = 0; i < path.size(); ++i)
      ExpectNear(path[i], Bezier::Bezier2(p0, p1, p2, static_cast<float>(i + 1) / c.count));
  }
  ExpectNear(Bezier::Bezier2Path(p0, p1, p2, 1.0f).front(), p2);
  // The default count is 15, for the quadratic and the cubic path alike.
  EXPECT_EQ(Bezier::Bezier2Path(p0, p1, p2).size(), 15u);
  const auto cubic = Bezier::Bezier3Path(p0, p1, p2, Vec3(4, 0, 4));
  ASSERT_EQ(cubic.size(), 15u);
  ExpectNear(cubic.back(), Vec3(4, 0, 4));
  ExpectNear(Bezier::Bezier3(p0, p1, p2, Vec3(4, 0, 4), 0.5f),
             0.125f * p0 + 0.375f * p1 + 0.375f * p2 + 0.125f * Vec3(4, 0, 4));
}

class CableTest : public PlugTestScene {};

TEST_F(CableTest, CableLiesOnTheTableFromPlugToDevice) {
  engine::Node* plug = Plug("Plug", {0, 0.3f, 0}, game::HoleType::Two);
  PlugOf(plug).equipment->GetNode().SetPosition({10, 0, 10});
  engine::Node* still = Plug("Still", {3, 0.5f, -6}, game::HoleType::Two);
  PlugOf(still).equipment->GetNode().SetPosition({3, 0, -6});
  Play(1);

  const auto* line = plug->Find("Line")->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->PositionCount(), 50);
  // Start (0, 0, 0), control (8, 0, -2), end (10, 0, 10), first point at t = 0.02.
  ExpectNear(line->GetPosition(0), Bezier::Bezier2({0, 0, 0}, {8, 0, -2}, {10, 0, 10}, 0.02f));
  ExpectNear(line->GetPosition(49), {10, 0, 10});
  // The plug stands at y = 0.3, so exact zeros show that its height is left out of the curve.
  for (int i = 0; i < line->PositionCount(); ++i) EXPECT_EQ(line->GetPosition(i).y, 0.0f);

  // A plug right on its device: all fifty points on that spot.
  const auto* stillLine = still->Find("Line")->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(stillLine->PositionCount(), 50);
  for (int i = 0; i < stillLine->PositionCount(); ++i)
    ExpectNear(stillLine->GetPosition(i), {3, 0, -6});
}

TEST_F(CableTest, CableGlowsWithThePlugsPowerAndFollowsItsMoves) {
  Socket("Socket", {2, 0, 0}, game::HoleType::Two);
  engine::Node* plug = Plug("Plug", {-2, 0.5f, 0}, game::HoleType::Two);
  Plug("Other", {-4, 0.5f, -4}, game::HoleType::Two);  // keeps the level going
  Play();
  auto* line = plug->Find("Line")->GetComponent<engine::LineRenderer>();
  // Fetches the material again on each call, so a check sees the values of that moment.
  const auto look = [line] {
    const auto& m = line->GetMaterial();
    return std::pair(m.GetFloat("_Opacity"), m.GetFloat("_Emission"));
  };
  EXPECT_EQ(look(), std::pair(0.3f, 0.0f));
  Drag(plug, {2, 0, 0});
  Frames(2);
  ASSERT_EQ(PlugOf(plug).plugState, game::PlugState::On);
  EXPECT_EQ(look(), std::pair(1.0f, 3.0f));
  // The control point is start + (0.8 dx, 0, -0.2 dz). From (2, 0, 0) to the device at (-2, 0, 4),
  // dx = -4 and dz = 4, which gives (-1.2, 0, -0.8).
  ExpectNear(line->GetPosition(0),
             Bezier::Bezier2({2, 0, 0}, {-1.2f, 0, -0.8f}, {-2, 0, 4}, 0.02f));
  // The single frame inside Press must both unplug the plug and dim its cable.
  Press(plug);
  EXPECT_EQ(look(), std::pair(0.3f, 0.0f));
}

}  // namespace
