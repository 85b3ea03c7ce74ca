// The main scene's HUD with the daily puzzle's button showing, drawn by a
// scripted rendered run at 540x960: level 10 won opens the challenges, so on
// level 11 the challenge button shows and the green daily button under it. The
// button's green is found where it stands, and the picture is compared with
// its reference.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DrawnRun.h"
#include "ReferencePicture.h"
#include "app/GameContent.h"
#include "app/gl/PngImage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

TEST(DailyButtonRenderTest, TheHudShowsTheDailyButtonUnderTheChallengeButton) {
  const fs::path dir = testsupport::PictureFolder("plugs-daily-button");
  const fs::path picture = dir / "hud.png";
  std::ostringstream script;
  script << "wait 0.3\n";
  for (int i = 0; i < 9; ++i) script << "key J\n";
  std::ifstream solution(app::GameContent::ContentFolder("") / "levels" / "Level10.solution.txt");
  script << solution.rdbuf();
  script << "click UI/UILevelSuccess/Window/NextLevelBtn\nwait 2.5\n"
         << "click UI/UIBossPanel/Window/NothanksBtn\nwait 0.5\ndump\n"
         << "screenshot " << picture.string() << "\n";
  std::ofstream(dir / "hud.txt") << script.str();
  const testsupport::DrawnRunResult run = testsupport::RunDrawnScript(
      testsupport::DrawnRunOptions(kWidth, kHeight, dir / "prefs.db", dir / "hud.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u) << run.output;  // the solution's own, then the HUD's
  const nlohmann::json& hud = run.dumps[1];
  EXPECT_EQ(hud.at("level").at("num"), 11);
  EXPECT_EQ(hud.at("ui").at("buttons").at("UI/UILevelPanel/Daily/DailyBtn").at("interactable"),
            true);
  EXPECT_TRUE(hud.at("ui").at("buttons").contains("UI/UILevelPanel/ChallengeBtn"));

  app::PngImage drawn;
  std::string error;
  ASSERT_TRUE(app::PngImage::Load(picture.string(), drawn, error)) << error;
  // The button's centre stands 140 units in from the right and 510 down from the top; one
  // unit is half a pixel here. Its green (#4CC38A) fills most of a square around it.
  const int cx = kWidth - 70, cy = 255;
  int green = 0, all = 0;
  for (int y = cy - 20; y <= cy + 20; ++y)
    for (int x = cx - 20; x <= cx + 20; ++x, ++all) {
      const int r = drawn.At(x, y, 0), g = drawn.At(x, y, 1), b = drawn.At(x, y, 2);
      green += (g > 160 && r < 120 && b > 100 && b < 170) ? 1 : 0;
    }
  EXPECT_GT(green, all / 3) << "no daily button's green at " << cx << "," << cy;

  const fs::path reference = fs::path(PLUGS_TEST_DATA_DIR) / "window" / "main-hud-daily.png";
  app::PngImage expected;
  ASSERT_TRUE(testsupport::LoadReference(drawn, reference, expected));
  EXPECT_LT(testsupport::DifferingBlockShare(drawn, expected), 0.003)
      << "compare " << picture << " with " << reference;
  fs::remove_all(dir);
}

}  // namespace
