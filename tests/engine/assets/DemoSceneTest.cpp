#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

// The shipped demo scene loads with the engine's own component types.
TEST(DemoScene, LoadsWithTheEngineComponents) {
  RegisterEngineComponents();
  Engine engine;
  const std::string path = std::string(PLUGS_TEST_DATA_DIR) + "/../../content/scenes/demo.json";
  const SceneLoadResult result = SceneLoader(engine).LoadScene(path);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(engine.GetScene().Name(), "Demo");
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  // Seen from above: the camera looks down at the table.
  EXPECT_LT(camera->GetNode().Forward().y, -0.9f);
}

}  // namespace
