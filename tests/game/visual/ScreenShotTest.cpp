/*
 * Checks the screenshot tool in three ways: the folder it computes, its reaction to mouse and keys
 * under its two switches, and the log of a capture. The test engine is headless, so no picture is
 * ever written; the log line saying so serves as proof that a shot was asked for. Tests that may
 * shoot point the data path at a temporary folder and remove it before and after.
 */
#include "game/demo/ScreenShot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/ApplicationInfo.h"
#include "engine/core/Log.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

// The results fit each "/Assets" becoming "/": "/Assets/Plug/Assets" turns into "//Plug/", then
// the product folder and the size follow. "data" contains none and only gains the subfolders.
TEST(ScreenShotTest, ShotsGoBesideTheDataFolderUnderTheProductAndSize) {
  EXPECT_EQ(ScreenShot::ShotFolder("/games/Plug/Assets", "Plug", "1080x1920"),
            "/games/Plug/Plug_Screenshot/1080x1920");
  EXPECT_EQ(ScreenShot::ShotFolder("data", "Plug", "10x20"), "data/Plug_Screenshot/10x20");
  EXPECT_EQ(ScreenShot::ShotFolder("/Assets/Plug/Assets", "Plug", "1x1"),
            "//Plug/Plug_Screenshot/1x1")
      << "every \"/Assets\" is replaced, not only the first";
}

TEST(ScreenShotTest, WithoutAnEngineThereIsNoShotAndNoCrash) {
  // The tool is never added to a node, so it has no engine to reach; an empty path is the answer
  // for no shot.
  ScreenShot tool;
  EXPECT_EQ(tool.TakeShot(), "");
}

// What one frame of input does, by the tool's two switches.
struct InputCase {
  // Used both in the temporary folder's name and as the test's name, so it must be unique and hold
  // only characters that GoogleTest accepts there.
  const char* name;
  bool usingSingleScreenShot;
  bool isShooting;
  bool middleButton;
  engine::KeyCode key;
  float timeScaleBefore;
  float timeScaleAfter;
  bool shotAskedFor;
};

class ScreenShotInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(ScreenShotInputTest, TheButtonShootsOnlyWhenShotsAreOnAndKeysFreezeUnlessShooting) {
  const InputCase& c = GetParam();
  testsupport::StandardTestEngine engine;
  const auto folder =
      std::filesystem::temp_directory_path() / (std::string("plugs-screenshot-input-") + c.name);
  std::filesystem::remove_all(folder);
  engine::ApplicationInfo::Of(engine).dataPath = folder.string();
  auto* tool = engine.GetScene().CreateRoot("Tools")->AddComponent<ScreenShot>();
  tool->usingSingleScreenShot = c.usingSingleScreenShot;
  tool->isShooting = c.isShooting;
  engine.time.SetTimeScale(c.timeScaleBefore);
  // Lets the tool run a frame without input first; the log is captured only from here on, so it
  // shows just what the input causes.
  engine.Frame(0.02f);
  engine::LogCapture log;
  if (c.middleButton) engine.input.SetMouseButtonState(2, true);
  // A key is pressed in each case; Q is the one expected to leave the time scale alone.
  engine.input.SetKeyState(c.key, true);
  engine.Frame(0.02f);
  engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(engine.time.TimeScale(), c.timeScaleAfter);
  EXPECT_EQ(log.ContainsFragment("was not written"), c.shotAskedFor);
  std::filesystem::remove_all(folder);
}

// The A case starts frozen at 0, since a release from 1 would show nothing. The last case presses
// both the button and Space to show that a shot in progress blocks the two alike.
INSTANTIATE_TEST_SUITE_P(Switches, ScreenShotInputTest,
                         ::testing::Values(InputCase{"MiddleButtonShoots", true, false, true,
                                                     engine::KeyCode::Q, 1.0f, 1.0f, true},
                                           InputCase{"MiddleButtonWithShotsOff", false, false, true,
                                                     engine::KeyCode::Q, 1.0f, 1.0f, false},
                                           InputCase{"SpaceWithShotsOff", false, false, false,
                                                     engine::KeyCode::Space, 1.0f, 0.0f, false},
                                           InputCase{"AWithShotsOff", false, false, false,
                                                     engine::KeyCode::A, 0.0f, 1.0f, false},
                                           InputCase{"WhileShootingNothing", true, true, true,
                                                     engine::KeyCode::Space, 1.0f, 1.0f, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ScreenShotTest, TheLogSaysWhatTheCaptureDidAndTheSeededSequenceIsUntouched) {
  testsupport::StandardTestEngine engine;
  const auto folder = std::filesystem::temp_directory_path() / "plugs-screenshot-test";
  std::filesystem::remove_all(folder);
  engine::ApplicationInfo::Of(engine).dataPath = folder.string();
  // Seeded to match the test engine's own generator. If TakeShot drew even one number from
  // engine.random, the two sequences would differ in the comparison below.
  engine::Random reference(1);
  auto* tool = engine.GetScene().CreateRoot("Tools")->AddComponent<ScreenShot>();
  engine::LogCapture log;
  const std::string path = tool->TakeShot();
  engine.Frame(0.02f);
  // Finding the text at position 0 makes this a prefix check, so the rest of the file name stays
  // open.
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
  // Space must be up before A goes down, or both keys would be held in the same frame.
  engine.input.SetKeyState(engine::KeyCode::Space, false);
  engine.input.SetKeyState(engine::KeyCode::A, true);
  engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(engine.time.TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
