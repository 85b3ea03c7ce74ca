// The success panel, the HUD and the settings window drawn in each shipped
// language at 540x960 by a scripted rendered run with --lang: level 1 won (the
// success panel), then level 4 with its move counter and the settings window
// open over the HUD. Each picture is compared with its reference, and no
// title's letters may run past the panel's window: a translation too long for
// its box must not reach the dim around it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DrawnRun.h"
#include "ReferencePicture.h"
#include "app/gl/PngImage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Whether a pixel is of the panel titles' tangerine (#FF8A00), as glyph edges blend it.
bool Tangerine(const app::PngImage& image, int x, int y) {
  const int r = image.At(x, y, 0), g = image.At(x, y, 1), b = image.At(x, y, 2);
  return r > 200 && g > 100 && g < 190 && b < 90;
}

// Tangerine pixels in the rows [top, bottom) left of `left` or right of `right`.
int TangerineOutside(const app::PngImage& image, int top, int bottom, int left, int right) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width; ++x)
      if ((x < left || x >= right) && Tangerine(image, x, y)) ++count;
  return count;
}

// Tangerine pixels in the rows [top, bottom) between `left` and `right`.
int TangerineInside(const app::PngImage& image, int top, int bottom, int left, int right) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (Tangerine(image, x, y)) ++count;
  return count;
}

class TranslatedScreensRenderTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    dir_ = testsupport::PictureFolder(std::string("plugs-translated-") + GetParam());
    const auto shot = [this](const char* name) {
      return "screenshot " + (dir_ / name).string() + "\n";
    };
    std::ofstream(dir_ / "screens.txt")
        << "wait 0.5\npress LevelParent/Level01/PlugManager/Plug1\n"
           "drag LevelParent/Level01/Aims/Strip-1 0.4\nwait 0.5\nrelease\nwait 3.9\n"
        << shot("success.png")
        << "click UI/UILevelSuccess/Window/NextLevelBtn\nwait 2.5\nkey J\nkey J\nwait 1.0\n"
           "click UI/UILevelPanel/SettingBtn\nwait 0.6\n"
        << shot("settings.png");
    app::RunnerOptions options =
        testsupport::DrawnRunOptions(kWidth, kHeight, dir_ / "prefs.db", dir_ / "screens.txt");
    options.language = GetParam();
    std::ostringstream out, err;
    exitCode_ = testsupport::RunDrawn(options, out, err);
    errors_ = err.str();
  }
  void TearDown() override { fs::remove_all(dir_); }

  app::PngImage Picture(const char* name) const {
    app::PngImage image;
    std::string error;
    EXPECT_TRUE(app::PngImage::Load((dir_ / name).string(), image, error)) << error;
    return image;
  }
  void Compare(const app::PngImage& drawn, const char* name) const {
    const fs::path reference = fs::path(PLUGS_TEST_DATA_DIR) / "window" /
                               (std::string("translated-") + GetParam() + "-" + name);
    app::PngImage expected;
    ASSERT_TRUE(testsupport::LoadReference(drawn, reference, expected));
    EXPECT_LT(testsupport::DifferingBlockShare(drawn, expected), 0.003)
        << "compare " << (dir_ / name) << " with " << reference;
  }

  fs::path dir_;
  int exitCode_ = -1;
  std::string errors_;
};

TEST_P(TranslatedScreensRenderTest, ShowsTheScreensInTheLanguage) {
  ASSERT_EQ(exitCode_, 0) << errors_;
  const app::PngImage success = Picture("success.png");
  const app::PngImage settings = Picture("settings.png");
  ASSERT_EQ(success.width, kWidth);
  ASSERT_EQ(settings.width, kWidth);
  // The success panel's window spans x 55-485 at this size, its title the rows 295-345;
  // the settings window x 60-480, its title the rows 125-178.
  EXPECT_GT(TangerineInside(success, 295, 345, 55, 485), 200) << "no success title drawn";
  EXPECT_EQ(TangerineOutside(success, 295, 345, 55, 485), 0) << "the title runs out of its panel";
  EXPECT_GT(TangerineInside(settings, 125, 178, 60, 480), 200) << "no settings title drawn";
  EXPECT_EQ(TangerineOutside(settings, 125, 178, 60, 480), 0) << "the title runs out of its window";
  Compare(success, "success.png");
  Compare(settings, "settings.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreensRenderTest,
                         ::testing::Values("de", "fr", "es", "zh_CN", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                           return std::string(language.param);
                         });

}  // namespace
