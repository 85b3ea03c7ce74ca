#include "game/visual/ScreenShot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/ApplicationInfo.h"
#include "engine/core/Log.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

TEST(ScreenShotTest, ShotsGoBesideTheDataFolderUnderTheProductAndSize) {
  EXPECT_EQ(ScreenShot::ShotFolder("/games/Plug/Assets", "Plug", "1080x1920"),
            "/games/Plug/Plug_Screenshot/1080x1920");
  EXPECT_EQ(ScreenShot::ShotFolder("data", "Plug", "10x20"), "data/Plug_Screenshot/10x20");
}

TEST(ScreenShotTest, TheLogSaysWhatTheCaptureDidAndTheSeededSequenceIsUntouched) {
  testsupport::StandardTestEngine engine;
  const auto folder = std::filesystem::temp_directory_path() / "plugs-screenshot-test";
  std::filesystem::remove_all(folder);
  engine::ApplicationInfo::Of(engine).dataPath = folder.string();
  engine::Random reference(1);
  auto* tool = engine.GetScene().CreateRoot("Tools")->AddComponent<ScreenShot>();
  engine::LogCapture log;
  const std::string path = tool->TakeShot();
  engine.Frame(0.02f);
  EXPECT_EQ(path.rfind((folder / "PlugPuzzle_Screenshot/1080x1920/1080x1920_").string(), 0), 0u);
  EXPECT_FALSE(log.ContainsFragment("***Screenshot"));  // headless: nothing was written
  EXPECT_TRUE(log.ContainsFragment("was not written"));
  EXPECT_EQ(engine.random.NextU32(), reference.NextU32());
  std::filesystem::remove_all(folder);
}

TEST(ScreenShotTest, SpaceFreezesTheGameAndAReleasesItAlsoWithShotsOff) {
  testsupport::StandardTestEngine engine;
  engine.GetScene().CreateRoot("Tools")->AddComponent<ScreenShot>();
  engine.input.SetKeyState(engine::KeyCode::Space, true);
  engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(engine.time.TimeScale(), 0.0f);
  engine.input.SetKeyState(engine::KeyCode::Space, false);
  engine.input.SetKeyState(engine::KeyCode::A, true);
  engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(engine.time.TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
