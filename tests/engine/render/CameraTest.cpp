/*
 * Checks a camera's conversions between world points, screen points and rays, for orthographic and
 * perspective projection, each looking straight down and at a slant. The fixture builds the camera
 * from the test parameter and supplies points given in camera space, so they lie in front of it in
 * any pose. A separate test covers how the main camera is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Camera;
using engine::Engine;
using engine::Vec2;
using engine::Vec3;

struct CameraCase {
  std::string name;
  bool orthographic;
  Vec3 position;
  Vec3 euler;
};

void PrintTo(const CameraCase& c, std::ostream* out) {
  *out << c.name;
}

// A camera seen from above and one at a slant, each kind of projection.
const std::vector<CameraCase> kCameras = {
    {"OrthographicFromAbove", true, Vec3(1, 12, -2), Vec3(90, 0, 0)},
    {"PerspectiveFromAbove", false, Vec3(1, 12, -2), Vec3(90, 0, 0)},
    {"OrthographicSlanted", true, Vec3(-3, 6, -8), Vec3(35, 20, 5)},
    {"PerspectiveSlanted", false, Vec3(-3, 6, -8), Vec3(35, 20, 5)},
};

class CameraConversionTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  void SetUp() override {
    node = engine.GetScene().CreateRoot("Camera");
    node->SetPosition(GetParam().position);
    node->SetEulerAngles(GetParam().euler);
    camera = node->AddComponent<Camera>();
    camera->orthographic = GetParam().orthographic;
    camera->orthographicSize = 6.0f;
    camera->fieldOfView = 50.0f;
  }
  // Points in front of the camera, spread over the view.
  std::vector<Vec3> Points() const {
    std::vector<Vec3> out;
    // Not all of these are on screen: in perspective the view reaches only about 1.4 up at
    // distance 3, so the third point, 2 up, lies above the top edge.
    for (const Vec3 local :
         {Vec3(0, 0, 5), Vec3(2, -1, 9), Vec3(-1.5f, 2, 3), Vec3(0.5f, 0.5f, 20)})
      out.push_back(node->TransformPoint(local));
    return out;
  }
  testsupport::StandardTestEngine engine;
  engine::Node* node = nullptr;
  Camera* camera = nullptr;
};

TEST_P(CameraConversionTest, WorldToScreenAndBackReturnsThePoint) {
  for (const Vec3& world : Points()) {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    // The z of the screen point carries the depth; x and y alone would fix a line, not a point.
    const Vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
  }
}

TEST_P(CameraConversionTest, ForwardAxisMeetsTheScreenCentreAtItsDistance) {
  // The expected centre is half of a 1080 by 1920 screen, and z is the distance along the forward
  // axis.
  const Vec3 screen = camera->WorldToScreenPoint(node->Position() + node->Forward() * 7.0f);
  EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
  EXPECT_NEAR(screen.y, 960.0f, 1e-2f);
  EXPECT_NEAR(screen.z, 7.0f, 1e-4f);
}

TEST_P(CameraConversionTest, TopEdgeOfTheViewIsTheTopOfTheScreen) {
  const float distance = 8.0f;
  // Orthographic views are 6 high on either side at any distance. In perspective the half height
  // grows with it: tan(25 degrees) * 8 is about 3.73.
  const float halfHeight =
      camera->orthographic ? camera->orthographicSize
                           : std::tan(camera->fieldOfView * engine::kDegToRad * 0.5f) * distance;
  const float halfWidth = halfHeight * camera->Aspect();
  const Vec3 corner = node->TransformPoint(Vec3(halfWidth, halfHeight, distance));
  const Vec3 screen = camera->WorldToScreenPoint(corner);
  EXPECT_NEAR(screen.x, 1080.0f, 1e-1f);
  // Screen y grows upwards, so the top edge is the full height and not 0.
  EXPECT_NEAR(screen.y, 1920.0f, 1e-1f);
}

TEST_P(CameraConversionTest, RayThroughTheScreenPointOfAPointPassesThroughIt) {
  for (const Vec3& world : Points()) {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    // Cutting the point down to two numbers drops its depth, which the ray must not need.
    const engine::Ray ray = camera->ScreenPointToRay(Vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_GT(glm::dot(ray.direction, node->Forward()), 0.0f);
    // The point's projection onto the ray. This is a length only because the direction was just
    // found to be a unit vector.
    const float along = glm::dot(world - ray.origin, ray.direction);
    EXPECT_LT(glm::length(ray.GetPoint(along) - world), 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraConversionTest, ::testing::ValuesIn(kCameras),
                         [](const auto& param) { return param.param.name; });

TEST(CameraMainTest, MainIsTheEnabledCameraTaggedMainCamera) {
  testsupport::StandardTestEngine engine;
  // Enabled and created first, but without the tag, so neither order nor being the last camera
  // left may make it the main one.
  engine.GetScene().CreateRoot("Other")->AddComponent<Camera>();
  engine::Node* mainNode = engine.GetScene().CreateRoot("Main");
  mainNode->SetTag("MainCamera");
  Camera* main = mainNode->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
