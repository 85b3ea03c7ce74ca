/*
 * Checks where FramingFollower puts a virtual camera that follows a target: at a set distance from
 * an offset point, reached with damping, held still inside a dead zone, and with the lens kept in
 * limits. The camera looks straight down, so its axes differ from the world's: camera x is world
 * x, camera y is world z, and depth is world y. Expected positions are worked out from the
 * settings and compared after whole engine frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RigFixture.h"

namespace {

using camera_test::kFrame60;
using camera_test::RigFixture;
using engine::FramingFollower;
using engine::Node;
using engine::Vec3;
using engine::VirtualCamera;

// ln(100): a damping time covers 99% of a standing offset.
constexpr float kRate = 4.60517019f;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_LT(glm::length(actual - expected), 1e-5f)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

class FramingFollowerTest : public RigFixture {
 protected:
  FramingFollowerTest() {
    target = engine.GetScene().CreateRoot("Target");
    // The framed point is the target plus the offset, (2, 0, 3) + (0, 0, -1) = (2, 0, 2). A
    // distance of 10 seen from above then puts the camera at (2, 10, 2), wherever the virtual
    // camera's own node started.
    target->SetPosition(Vec3(2, 0, 3));
    vcam = AddVirtualCamera("Level Camera", 10, Vec3(-20, 5, 7));
    vcam->follow = target;
    framing = vcam->GetNode().AddComponent<FramingFollower>();
    framing->cameraDistance = 10.0f;
    framing->trackedObjectOffset = Vec3(0, 0, -1);
  }
  Node* target = nullptr;
  VirtualCamera* vcam = nullptr;
  FramingFollower* framing = nullptr;
};

TEST_F(FramingFollowerTest, FramesTheOffsetPointAtTheCameraDistanceWithoutTurning) {
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    vcam->InvalidatePreviousState();
    engine.Frame(kFrame60);
    ExpectNear(CameraPosition(), Vec3(2, 10, 2));
    EXPECT_NEAR(mainNode->Forward().y, -1.0f, 1e-6f);
    // The framed point must land in the middle of a 1080 by 1920 picture, with z giving its
    // distance of 10 from the camera.
    const Vec3 screen = camera->WorldToScreenPoint(Vec3(2, 0, 2));
    EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-2f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
  }
}

// Where the camera is `seconds` after the target jumped, at a given frame rate.
Vec3 PositionAfterJump(float fps, float seconds) {
  // Builds a rig of its own, so each pair of frame rate and time starts from a fresh engine with
  // no motion left over.
  camera_test::MainCameraRig rig;
  Node* target = rig.engine.GetScene().CreateRoot("Target");
  VirtualCamera* vcam = rig.AddVirtualCamera("V", 10);
  vcam->follow = target;
  auto* framing = vcam->GetNode().AddComponent<FramingFollower>();
  framing->cameraDistance = 10.0f;
  framing->xDamping = 0.3f;
  framing->yDamping = 0.6f;
  framing->zDamping = 1.0f;
  rig.engine.Frame(1.0f / fps);  // placed on the target at once
  // Right 4 (camera x), north 2 (camera y, screen up), down 3 (3 deeper).
  target->SetPosition(Vec3(4, -3, 2));
  // Run rounds to whole frames. The times used here fit evenly at 30, 60 and 120 fps (0.2 s is 6,
  // 12 or 24 frames), so each rate covers the same time and the results can be compared.
  rig.Run(seconds, 1.0f / fps);
  return rig.CameraPosition();
}

TEST(FramingDampingTest, ApproachesExponentiallyAtAnyFrameRate) {
  for (const float seconds : {0.2f, 0.6f, 3.0f}) {
    // What is left of each offset after t seconds: offset * exp(-ln(100) t / damping).
    const Vec3 expected(4.0f - 4.0f * std::exp(-kRate * seconds / 0.3f),
                        10.0f - 3.0f * (1.0f - std::exp(-kRate * seconds / 1.0f)),
                        2.0f - 2.0f * std::exp(-kRate * seconds / 0.6f));
    for (const float fps : {30.0f, 60.0f, 120.0f}) {
      const Vec3 p = PositionAfterJump(fps, seconds);
      EXPECT_NEAR(p.x, expected.x, 2e-4f) << fps << " fps after " << seconds << " s";
      EXPECT_NEAR(p.y, expected.y, 2e-4f) << fps << " fps after " << seconds << " s";
      EXPECT_NEAR(p.z, expected.z, 2e-4f) << fps << " fps after " << seconds << " s";
    }
  }
}

TEST_F(FramingFollowerTest, ZeroDampingFollowsWithinTheFrame) {
  framing->xDamping = framing->yDamping = framing->zDamping = 0.0f;
  engine.Frame(kFrame60);
  target->SetPosition(Vec3(-6, 1, 9));
  engine.Frame(kFrame60);
  // Target (-6, 1, 9) plus the offset is (-6, 1, 8), and 10 above that is the camera.
  ExpectNear(CameraPosition(), Vec3(-6, 11, 8));
}

TEST_F(FramingFollowerTest, DeadZoneHoldsTheCameraUntilTheTargetLeavesIt) {
  framing->xDamping = framing->yDamping = framing->zDamping = 0.0f;
  framing->deadZoneWidth = 0.5f;  // half of the 2 * 5 * 0.5625 wide view
  engine.Frame(kFrame60);
  // Half the zone is 0.5 * 5 * 0.5625 = 1.40625. A target at x 3.30625 is still inside and the
  // camera stays at 2; at 5 it is outside, and the camera moves only to 3.59375, which leaves the
  // target on the zone's edge.
  const float halfZone = 0.5f * 5.0f * camera->Aspect();
  target->SetPosition(Vec3(2.0f + halfZone - 0.1f, 0, 3));
  engine.Frame(kFrame60);
  EXPECT_NEAR(CameraPosition().x, 2.0f, 1e-5f);
  target->SetPosition(Vec3(5.0f, 0, 3));
  engine.Frame(kFrame60);
  EXPECT_NEAR(CameraPosition().x, 5.0f - halfZone, 1e-5f);
  EXPECT_NEAR(CameraPosition().z, 2.0f, 1e-5f);
}

TEST_F(FramingFollowerTest, LensStaysWithinTheLimits) {
  framing->maximumFOV = 40.0f;
  framing->minimumOrthoSize = 2.0f;
  vcam->lens.fieldOfView = 60.0f;
  vcam->lens.orthographicSize = 1.0f;
  engine.Frame(kFrame60);
  EXPECT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_EQ(camera->orthographicSize, 2.0f);
}

TEST(FramingDampedFractionTest, CoversNinetyNinePercentInTheDampingTime) {
  // The arguments are the damping time and the frame time; equal ones give 1 - exp(-ln 100) =
  // 0.99.
  EXPECT_NEAR(FramingFollower::DampedFraction(0.5f, 0.5f), 0.99f, 1e-6f);
  // Zero damping must give exactly 1 and not divide by zero, and a frame of no time must not move
  // the camera at all.
  EXPECT_EQ(FramingFollower::DampedFraction(0.0f, kFrame60), 1.0f);
  EXPECT_EQ(FramingFollower::DampedFraction(1.0f, 0.0f), 0.0f);
}

}  // namespace
