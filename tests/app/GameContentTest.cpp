/*
 * Loads game content into an engine and checks both the result and the refusals. The good case
 * reads the shipped demo scene into an engine with the standard services and then looks at what
 * the scene made of the engine's camera, materials and physics. The other cases pass a bare
 * engine, a folder that is not there or a broken scene, and look for the part of the error text
 * that tells the user where to look or what to do.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/StandardTestEngine.h"

namespace {

namespace fs = std::filesystem;

TEST(GameContentTest, LoadsTheShippedContentAndDemoScene) {
  testsupport::StandardTestEngine engine;
  const fs::path content = app::GameContent::ContentFolder("");
  std::string error;
  ASSERT_TRUE(app::GameContent::Load(engine, content, content / "scenes" / "demo.json", error))
      << error;
  EXPECT_EQ(engine.GetScene().Name(), "Demo");
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  // Forward is a direction of length one, so y below -0.9 means the camera looks within about 26
  // degrees of straight down.
  EXPECT_LT(camera->GetNode().Forward().y, -0.9f) << "seen from above";
  auto* plug = engine.GetScene().Find("Plugs/Plug1")->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(plug, nullptr);
  EXPECT_NE(plug->sharedMaterial, nullptr);
  EXPECT_FALSE(engine.Service<engine::PhysicsWorld>().GetCollisionMatrix().LayersMeet(6, 6))
      << "the scene's collision matrix is applied";
}

// The scene must still be empty after the refusal, so the check has to come before the first node
// is made.
TEST(GameContentTest, RefusesAnEngineWithoutTheStandardServicesAndSaysWhatToCall) {
  engine::Engine bare;
  const fs::path content = app::GameContent::ContentFolder("");
  std::string error;
  EXPECT_FALSE(app::GameContent::Load(bare, content, content / "scenes" / "demo.json", error));
  EXPECT_NE(error.find("StandardEngine::Install"), std::string::npos) << error;
  EXPECT_TRUE(bare.GetScene().Roots().empty());
}

// The scene file exists in both calls, so the first error can only come from the missing folder.
// In the second, 40 is item 1 of pair 0, which is the place the message has to give.
TEST(GameContentTest, RefusesAMissingFolderAndABadMatrixWithTheirPlace) {
  const fs::path dir = fs::temp_directory_path() / "plugs-content-test";
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "bad.json")
      << R"({"nodes": [], "collisionMatrix": {"ignore": [[3, 40]]}})";
  testsupport::StandardTestEngine engine;
  std::string error;
  EXPECT_FALSE(app::GameContent::Load(engine, dir / "none", dir / "scenes" / "bad.json", error));
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
  EXPECT_FALSE(app::GameContent::Load(engine, dir, dir / "scenes" / "bad.json", error));
  EXPECT_NE(error.find("bad.json: /collisionMatrix/ignore/0/1"), std::string::npos) << error;
  fs::remove_all(dir);
}

// A binary of the build tree (this test's) looks in its install-relative data folder, then
// in the source tree; when neither holds content the error names every place looked in.
TEST(GameContentTest, LooksBesideTheBinaryThenInTheSourceTreeAndNamesThePlaces) {
  const auto places = app::GameContent::ContentFolderPlaces();
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].filename(), "content");
  EXPECT_EQ(places[0].parent_path().filename(), "plugpuzzle");
  EXPECT_EQ(places[1], fs::path(PLUGS_CONTENT_DIR));
  // With no folder given, the build tree's run falls through to the source tree. A folder that is
  // given comes back as it stands, though /given need not exist.
  EXPECT_EQ(app::GameContent::ContentFolder(""), places[1]);
  EXPECT_EQ(app::GameContent::ContentFolder("/given"), "/given");

  std::string error;
  EXPECT_FALSE(app::GameContent::Check({}, "scene.json", error));
  for (const fs::path& place : places) EXPECT_NE(error.find(place.string()), std::string::npos);
  EXPECT_NE(error.find("--content DIR"), std::string::npos) << error;
  EXPECT_FALSE(app::GameContent::Check(places[1], places[1] / "scenes" / "none.json", error));
  EXPECT_NE(error.find("none.json: cannot open the file"), std::string::npos) << error;
}

}  // namespace
