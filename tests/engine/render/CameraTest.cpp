/*
 * Checks that a camera's conversions between world points, screen points and rays agree with one
 * another, for both projections and two poses. The fixture builds one camera per case in a test
 * engine, and the tests feed it points placed in the camera's own space, so the same expectations
 * hold for both poses. A screen point carries pixels in x and y, counted up from the bottom, and
 * the distance along the camera's forward axis in z. Further tests cover the choice of the main
 * camera, the lens values a file may set, and framing on narrow screens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/NoReferencesContext.h"
#include "engine/render/Camera.h"
#include "engine/standard/EngineComponents.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::Camera;
using engine::Engine;
using engine::Vec2;
using engine::Vec3;

// One pose and projection to run the conversion tests with; the name also becomes the suffix of
// the test's name, so it must be unique and hold no spaces.
struct CameraCase {
  std::string name;
  bool orthographic;
  Vec3 position;
  Vec3 euler;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name; without it a
// failure would show the struct as raw bytes.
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
  // Both lens sizes are set whichever projection is in use, so the tests can pick the matching one
  // by looking at the orthographic flag.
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
    // Local z is the distance ahead of the camera, so positive values keep the points in front of
    // it in both poses. TransformPoint then carries them into the world.
    for (const Vec3 local :
         {Vec3(0, 0, 5), Vec3(2, -1, 9), Vec3(-1.5f, 2, 3), Vec3(0.5f, 0.5f, 20)})
      out.push_back(node->TransformPoint(local));
    return out;
  }
  testsupport::StandardTestEngine engine;
  // Raw pointers into the engine's scene, filled by SetUp for each test.
  engine::Node* node = nullptr;
  Camera* camera = nullptr;
};

TEST_P(CameraConversionTest, WorldToScreenAndBackReturnsThePoint) {
  for (const Vec3& world : Points()) {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    // The z of the screen point is what makes the way back possible: the pixel alone fits a whole
    // line of world points, and the distance picks one of them.
    const Vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
  }
}

TEST_P(CameraConversionTest, ManyPointsAtOnceGiveWhatEachGivesAlone) {
  const std::vector<Vec3> world = Points();
  // Sized beforehand, because WorldToScreenPoints writes through a bare pointer and cannot grow
  // the vector.
  std::vector<Vec3> screen(world.size());
  camera->WorldToScreenPoints(world.data(), screen.data(), world.size());
  // Compared exactly rather than within a tolerance: the batch call has to give the same floats as
  // the single one.
  for (std::size_t i = 0; i < world.size(); ++i)
    EXPECT_EQ(screen[i], camera->WorldToScreenPoint(world[i])) << "point " << i;
}

TEST_P(CameraConversionTest, ForwardAxisMeetsTheScreenCentreAtItsDistance) {
  // A point 7 units straight ahead lands in the middle of the 1080x1920 screen, at (540, 960),
  // with z equal to 7 in both projections.
  const Vec3 screen = camera->WorldToScreenPoint(node->Position() + node->Forward() * 7.0f);
  EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
  EXPECT_NEAR(screen.y, 960.0f, 1e-2f);
  EXPECT_NEAR(screen.z, 7.0f, 1e-4f);
}

TEST_P(CameraConversionTest, TopEdgeOfTheViewIsTheTopOfTheScreen) {
  const float distance = 8.0f;
  // An orthographic view is 6 units high from its middle at any distance. A perspective view grows
  // with distance: tan(25 degrees) * 8 gives about 3.73.
  const float halfHeight =
      camera->orthographic ? camera->orthographicSize
                           : std::tan(camera->fieldOfView * engine::kDegToRad * 0.5f) * distance;
  // With an aspect of 1080/1920 = 0.5625 this is 3.375 for the orthographic camera and about 2.10
  // for the perspective one, so the corner should land on pixel (1080, 1920).
  const float halfWidth = halfHeight * camera->Aspect();
  const Vec3 corner = node->TransformPoint(Vec3(halfWidth, halfHeight, distance));
  const Vec3 screen = camera->WorldToScreenPoint(corner);
  EXPECT_NEAR(screen.x, 1080.0f, 1e-1f);
  EXPECT_NEAR(screen.y, 1920.0f, 1e-1f);
}

TEST_P(CameraConversionTest, RayThroughTheScreenPointOfAPointPassesThroughIt) {
  for (const Vec3& world : Points()) {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    const engine::Ray ray = camera->ScreenPointToRay(Vec2(screen));
    // Unit length matters below, where a dot product with the direction is taken as a distance
    // along the ray.
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_GT(glm::dot(ray.direction, node->Forward()), 0.0f);
    // Projecting the point onto the ray gives the spot on it nearest to the point; the gap left
    // between the two is how far the ray misses.
    const float along = glm::dot(world - ray.origin, ray.direction);
    EXPECT_LT(glm::length(ray.GetPoint(along) - world), 1e-3f);
  }
}

// The outer param is GoogleTest's info object and the inner one is the CameraCase.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraConversionTest, ::testing::ValuesIn(kCameras),
                         [](const auto& param) { return param.param.name; });

TEST(CameraMainTest, MainIsTheEnabledCameraTaggedMainCamera) {
  testsupport::StandardTestEngine engine;
  // An untagged camera made first, so the test fails if Main simply returns the first camera in
  // the scene.
  engine.GetScene().CreateRoot("Other")->AddComponent<Camera>();
  engine::Node* mainNode = engine.GetScene().CreateRoot("Main");
  mainNode->SetTag("MainCamera");
  Camera* main = mainNode->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), main);
  // The other camera is still enabled here, yet Main gives null: it does not fall back to a camera
  // without the tag.
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// A lens that sees nothing (no angle, a straight angle, no height) would leave
// every press hitting nothing without a word, so files may not set one.
TEST(CameraFieldsTest, ALensThatSeesNothingIsRefused) {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  const engine::ComponentType* type = registry.Find("Camera");
  ASSERT_NE(type, nullptr);
  const std::string fov = "expected a field of view above 0 and below 180 degrees, found ";
  const std::string size = "expected an orthographic size (half the view's height) above 0, found ";
  struct Case {
    const char* field;
    float value;
    std::string refusal;  // empty when the value is taken
  };
  const Case cases[] = {
      {"fieldOfView", 60.0f, ""},
      {"fieldOfView", 179.5f, ""},
      {"fieldOfView", 0.0f, fov + "0"},
      {"fieldOfView", 180.0f, fov + "180"},
      {"fieldOfView", -30.0f, fov + "-30"},
      {"orthographicSize", 0.25f, ""},
      {"orthographicSize", 0.0f, size + "0"},
      {"orthographicSize", -5.0f, size + "-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
    Camera camera;
    // An untouched camera supplies the defaults that a refused value must leave in place.
    const Camera before;
    engine::NoReferencesContext ctx;
    const engine::FieldReader<engine::Component>* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr);
    // Whole values go in as JSON integers to match refusals that end in plain numbers: 180.0f
    // equals its int 180 and is passed as 180, while 179.5f differs from 179 and stays a float.
    const engine::Json value = c.value == static_cast<float>(static_cast<int>(c.value))
                                   ? engine::Json(static_cast<int>(c.value))
                                   : engine::Json(c.value);
    // Stays empty unless the reader throws, which is what the accepted cases expect.
    std::string refusal;
    try {
      field->read(camera, value, ctx);
    } catch (const engine::FieldError& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal);
    const bool isFov = std::string(c.field) == "fieldOfView";
    const float read = isFov ? camera.fieldOfView : camera.orthographicSize;
    const float kept = isFov ? before.fieldOfView : before.orthographicSize;
    EXPECT_EQ(read, c.refusal.empty() ? c.value : kept) << "a refused value is not kept";
  }
}

// A screen size, the narrowest aspect the view is framed for, and the half height the camera
// should then show.
struct NarrowCase {
  int width;
  int height;
  float narrowest;
  float halfHeight;
};

// A view framed for 9:16 keeps its width on a taller screen and its height on
// a wider one; left at 0 the height is the orthographic size on every shape.
TEST(CameraNarrowestAspectTest, ANarrowerScreenShowsMoreHeightNotLessWidth) {
  // On 1080x2400 the aspect is 0.45, below 0.5625, so the half height grows to 8 * 0.5625 / 0.45 =
  // 10 and the half width stays 4.5. At 1920x1080 the screen is wider than the frame and the
  // height stays 8.
  for (const NarrowCase c :
       {NarrowCase{1080, 1920, 0.5625f, 8.0f}, NarrowCase{1080, 2400, 0.5625f, 10.0f},
        NarrowCase{1920, 1080, 0.5625f, 8.0f}, NarrowCase{1080, 2400, 0.0f, 8.0f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.narrowest));
    engine::EngineConfig config;
    config.screenWidth = c.width;
    config.screenHeight = c.height;
    testsupport::StandardTestEngine engine(config);
    engine::Node* node = engine.GetScene().CreateRoot("Camera");
    // Looking straight down turns the top of the screen towards world +z and its right side
    // towards +x, so the extents can be read from single coordinates.
    node->SetEulerAngles(Vec3(90, 0, 0));
    Camera* camera = node->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8.0f;
    camera->narrowestAspect = c.narrowest;
    EXPECT_NEAR(camera->OrthographicHalfHeight(), c.halfHeight, 1e-4f);
    // The screen's top edge and right edge are where the view's extent says.
    const Vec3 top = camera->ScreenToWorldPoint(Vec3(c.width * 0.5f, c.height, 5.0f));
    EXPECT_NEAR(top.z, c.halfHeight, 1e-3f);
    // Half height times aspect is the half width, for instance 10 * 1080 / 2400 = 4.5. The point
    // lies at the camera's own height, which does not shift x in an orthographic view.
    const Vec3 right = camera->WorldToScreenPoint(
        Vec3(c.halfHeight * c.width / static_cast<float>(c.height), 0.0f, 0.0f));
    EXPECT_NEAR(right.x, static_cast<float>(c.width), 0.05f);
  }
}

}  // namespace
