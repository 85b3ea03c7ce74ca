/*
 * Records where a shaken node stands after each frame and checks the limits, the repeatability and
 * the return to rest. The first test uses a bare node in an engine of its own for each seed; the
 * second puts the effect on a main camera that a brain also moves, and checks that the two add up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RigFixture.h"
#include "engine/camera/CameraShakeEffect.h"
#include "support/StandardTestEngine.h"

namespace {

using camera_test::kFrame60;
using camera_test::RigFixture;
using engine::CameraShakeEffect;
using engine::Engine;
using engine::EngineConfig;
using engine::Vec3;

// Returns 41 positions: 40 taken after frames and a last one taken right after the effect is
// disabled, with no frame between, so the node must be put back by the disabling itself.
std::vector<Vec3> ShakePath(std::uint64_t seed) {
  testsupport::StandardTestEngine engine(EngineConfig{seed});
  engine::Node* node = engine.GetScene().CreateRoot("Shaken");
  node->SetPosition(Vec3(1, 2, 3));
  auto* shake = node->AddComponent<CameraShakeEffect>();
  shake->strength = Vec3(0.5f, 0.2f, 0.0f);
  std::vector<Vec3> path;
  for (int i = 0; i < 40; ++i) {
    engine.Frame(kFrame60);
    path.push_back(node->Position());
  }
  shake->SetEnabled(false);
  path.push_back(node->Position());
  return path;
}

TEST(CameraShakeEffectTest, ShakesWithinItsStrengthRepeatablyAndPutsTheNodeBack) {
  const std::vector<Vec3> path = ShakePath(7);
  EXPECT_EQ(path, ShakePath(7));
  EXPECT_NE(path, ShakePath(8));
  float largest = 0.0f;
  // The bound leaves out the last entry, which is the restored position and not a shaken one.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec3 offset = path[i] - Vec3(1, 2, 3);
    EXPECT_LE(std::abs(offset.x), 0.5f + 1e-6f);
    EXPECT_LE(std::abs(offset.y), 0.2f + 1e-6f);
    EXPECT_EQ(offset.z, 0.0f);
    largest = std::max(largest, std::abs(offset.x));
  }
  // Without this an effect that never moves the node would pass the limits above.
  EXPECT_GT(largest, 0.05f);
  EXPECT_EQ(path.back(), Vec3(1, 2, 3));
}

class CameraShakeWithBrainTest : public RigFixture {};

TEST_F(CameraShakeWithBrainTest, ShakesOnTopOfTheBrainsViewWithoutDrifting) {
  engine::VirtualCamera* vcam = AddVirtualCamera("V", 10, Vec3(3, 10, 4));
  auto* shake = mainNode->AddComponent<CameraShakeEffect>();
  shake->strength = Vec3(1, 1, 0);
  for (int i = 0; i < 30; ++i) {
    engine.Frame(kFrame60);
    EXPECT_EQ(brain->Output().position, Vec3(3, 10, 4));
    // The offset is in the camera's own axes, so it is turned by the rotation first; for a camera
    // looking down, its y moves the node along world z. Output() must stay free of the shake, or
    // offsets would pile up from frame to frame.
    const Vec3 expected = brain->Output().position + mainNode->Rotation() * shake->CurrentOffset();
    EXPECT_LT(glm::length(CameraPosition() - expected), 1e-5f);
  }
  EXPECT_GT(glm::length(shake->CurrentOffset()), 0.0f);
  shake->SetEnabled(false);
  EXPECT_LT(glm::length(CameraPosition() - Vec3(3, 10, 4)), 1e-5f);
  engine.Frame(kFrame60);
  EXPECT_EQ(CameraPosition(), vcam->GetNode().Position());
}

}  // namespace
