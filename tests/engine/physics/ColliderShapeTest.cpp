/*
 * Checks the exact overlap test between boxes and spheres, and the world shape that a collider
 * derives from its node. The overlap cases are a table run in both directions, and a further test
 * confirms that the deceptive ones do meet in their bounding boxes. The last test works through a
 * scaled and rotated parent and child by numbers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/SphereCollider.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::ColliderShape;
using engine::Quat;
using engine::QuatFromEuler;
using engine::Vec3;

// Takes Euler angles in degrees and half extents, so a half of 1 means a box 2 wide.
ColliderShape Box(Vec3 center, Vec3 euler, Vec3 half) {
  return ColliderShape::Box(center, QuatFromEuler(euler), half);
}

// The same pair of boxes, both turned (with their offset) by one more rotation.
ColliderShape Turned(const Quat& turn, Vec3 center, Vec3 euler, Vec3 half) {
  // Turning the offset together with the orientation moves the pair rigidly, so the answer stays
  // the same while the boxes no longer line up with the world axes.
  return ColliderShape::Box(turn * center, turn * QuatFromEuler(euler), half);
}

struct OverlapCase {
  std::string name;
  ColliderShape a;
  ColliderShape b;
  bool overlaps;
  // GoogleTest finds this by name and prints the case's name instead of the raw bytes of the
  // shapes.
  friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, ExactTestAgreesBothWays) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
  EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
}

const Quat kTurn = QuatFromEuler(Vec3(0, 30, 20));

// Touching counts as overlap: half extents 1 + 1 meet at distance 2 but not at 2.1. A yaw of 45
// takes +X towards (1, 0, -1), so the diagonal stick crosses the cube there and misses the one at
// (1, 0, 1). Each skew stick stands on edge and reaches 0.1 x 1.414 = 0.141 towards the other,
// 0.283 together: apart at 0.35, crossing at 0.2. The sphere by the turned box is 1.697 from the
// centre, 0.697 beyond the face, more than its radius of 0.3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"BoxesApart", Box({0, 0, 0}, {0, 0, 0}, {1, 1, 1}),
                    Box({2.1f, 0, 0}, {0, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"BoxesTouching", Box({0, 0, 0}, {0, 0, 0}, {1, 1, 1}),
                    Box({2, 0, 0}, {0, 0, 0}, {1, 1, 1}), true},
        // A thin diagonal stick and a small cube inside the stick's bounding box, off the stick.
        OverlapCase{"DiagonalStickMissesCube", Box({0, 0, 0}, {0, 45, 0}, {2, 0.1f, 0.1f}),
                    Box({1, 0, 1}, {0, 0, 0}, {0.25f, 0.25f, 0.25f}), false},
        OverlapCase{"DiagonalStickCrossesCube", Box({0, 0, 0}, {0, 45, 0}, {2, 0.1f, 0.1f}),
                    Box({1, 0, -1}, {0, 0, 0}, {0.25f, 0.25f, 0.25f}), true},
        // Skew sticks: no face normal separates them, only the cross product of their edges.
        OverlapCase{"SkewSticksApartOnEdgeAxis",
                    Turned(kTurn, {0, 0, 0}, {45, 0, 0}, {2, 0.1f, 0.1f}),
                    Turned(kTurn, {0, 0.35f, 0}, {0, 0, 45}, {0.1f, 0.1f, 2}), false},
        OverlapCase{"SkewSticksCrossing", Turned(kTurn, {0, 0, 0}, {45, 0, 0}, {2, 0.1f, 0.1f}),
                    Turned(kTurn, {0, 0.2f, 0}, {0, 0, 45}, {0.1f, 0.1f, 2}), true},
        OverlapCase{"SphereBesideTurnedBoxCorner", Box({0, 0, 0}, {0, 45, 0}, {1, 1, 1}),
                    ColliderShape::Sphere({1.2f, 0, 1.2f}, 0.3f), false},
        OverlapCase{"SphereOnTurnedBoxFace", Box({0, 0, 0}, {0, 45, 0}, {1, 1, 1}),
                    ColliderShape::Sphere(QuatFromEuler({0, 45, 0}) * Vec3(1.25f, 0, 0), 0.3f),
                    true},
        OverlapCase{"SphereInsideBox", Box({0, 0, 0}, {0, 0, 0}, {2, 2, 2}),
                    ColliderShape::Sphere({0.5f, 0, 0}, 0.1f), true},
        OverlapCase{"SpheresApart", ColliderShape::Sphere({0, 0, 0}, 1),
                    ColliderShape::Sphere({0, 2.01f, 0}, 1), false},
        OverlapCase{"SpheresTouching", ColliderShape::Sphere({0, 0, 0}, 1),
                    ColliderShape::Sphere({0, 0, 2}, 1), true}),
    [](const auto& param) { return param.param.name; });

TEST(OverlapTest, MisleadingCasesDoOverlapInBounds) {
  // The separated cases above are only interesting because a bounds test would accept them.
  const auto boundsMeet = [](const ColliderShape& a, const ColliderShape& b) {
    return a.GetBounds().Overlaps(b.GetBounds());
  };
  // The stick's bounds reach about 1.48 along X and Z, so they hold the whole cube, which ends at
  // 1.25.
  EXPECT_TRUE(boundsMeet(Box({0, 0, 0}, {0, 45, 0}, {2, 0.1f, 0.1f}),
                         Box({1, 0, 1}, {0, 0, 0}, {0.25f, 0.25f, 0.25f})));
  EXPECT_TRUE(boundsMeet(Turned(kTurn, {0, 0, 0}, {45, 0, 0}, {2, 0.1f, 0.1f}),
                         Turned(kTurn, {0, 0.35f, 0}, {0, 0, 45}, {0.1f, 0.1f, 2})));
  // The turned box has bounds out to 1.414, while the sphere's begin at 0.9.
  EXPECT_TRUE(boundsMeet(Box({0, 0, 0}, {0, 45, 0}, {1, 1, 1}),
                         ColliderShape::Sphere({1.2f, 0, 1.2f}, 0.3f)));
}

TEST(ColliderWorldShapeTest, FollowsNodeRotationScaleAndCentre) {
  testsupport::StandardTestEngine engine;
  engine::Node* parent = engine.GetScene().CreateRoot("Parent");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});  // local +X becomes world -Z
  parent->SetLocalScale({2, 2, 2});
  engine::Node* child = parent->CreateChild("Child");
  child->SetLocalScale({1, 3, 1});
  auto* box = child->AddComponent<engine::BoxCollider>();
  box->center = {1, 0, 0};
  box->size = {1, 2, 3};
  auto* sphere = child->AddComponent<engine::SphereCollider>();
  sphere->radius = 0.5f;

  const ColliderShape b = box->WorldShape();
  // The local centre (1, 0, 0) doubles under the parent's scale, turns to (0, 0, -2) and is then
  // moved by (10, 0, 0).
  EXPECT_NEAR(glm::distance(b.Center(), Vec3(10, 0, -2)), 0.0f, 1e-5f);
  // The scales multiply to (2, 6, 2), and the half sizes (0.5, 1, 1.5) become (1, 6, 3).
  EXPECT_NEAR(glm::distance(b.HalfExtents(), Vec3(1, 6, 3)), 0.0f, 1e-5f);
  // The axis has unit length; scale goes into the half extents only.
  EXPECT_NEAR(glm::distance(b.Axis(0), Vec3(0, 0, -1)), 0.0f, 1e-5f);
  EXPECT_NEAR(sphere->WorldShape().Radius(), 3.0f, 1e-5f);  // 0.5 x the largest scale axis, 6
}

}  // namespace
