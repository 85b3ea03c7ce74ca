// The "Play a code" box drawn by scripted rendered runs of the main scene at a
// phone's sizes and a landscape window's: opened from the level map, a short
// code typed and refused. The reason shows in red under the field, the typed
// text and its caret in the field's left part only, and each picture is
// compared with its reference.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DrawnRun.h"
#include "ReferencePicture.h"
#include "app/gl/PngImage.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  int width;
  int height;
};

std::string Name(const Size& size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

class LevelCodeBoxRenderTest : public ::testing::TestWithParam<Size> {
 protected:
  // The share of pixels in a box of the interface's canvas units (x right, y up from the screen's
  // middle) that pass `test`: the portrait play area is 1080 units wide, or the screen's full
  // height is 1920 units when the screen is wider than 9:16.
  template <class Test>
  static double Share(const app::PngImage& image, float x0, float y0, float x1, float y1,
                      Test test) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float scale = w / h > 9.0f / 16.0f ? h / 1920.0f : w / 1080.0f;
    const int left = static_cast<int>(w * 0.5f + x0 * scale);
    const int right = static_cast<int>(w * 0.5f + x1 * scale);
    const int top = static_cast<int>(h * 0.5f - y1 * scale);
    const int bottom = static_cast<int>(h * 0.5f - y0 * scale);
    int count = 0, all = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y)
      for (int x = std::max(left, 0); x < std::min(right, image.width); ++x, ++all)
        count += test(image.At(x, y, 0), image.At(x, y, 1), image.At(x, y, 2)) ? 1 : 0;
    return all ? static_cast<double>(count) / all : 0.0;
  }
};

TEST_P(LevelCodeBoxRenderTest, TheRefusedCodeShowsItsReasonUnderTheField) {
  const Size size = GetParam();
  const fs::path dir = testsupport::PictureFolder("plugs-code-box-" + Name(size));
  const fs::path picture = dir / "box.png";
  std::ofstream(dir / "box.txt") << "wait 0.3\nclick UI/UILevelPanel/MapBtn\n"
                                 << "click UI/LevelMapPanel/CodeBtn\ntype 1N0M4\nkey Return\n"
                                 << "dump\nscreenshot " << picture.string() << "\n";
  const testsupport::DrawnRunResult run = testsupport::RunDrawnScript(
      testsupport::DrawnRunOptions(size.width, size.height, dir / "prefs.db", dir / "box.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 1u) << run.output;
  EXPECT_EQ(run.dumps[0].at("ui").at("texts").at("UI/LevelCodeBox/Box/Reason"),
            "A level code has 10 characters;\nthis one has 5");

  app::PngImage drawn;
  std::string error;
  ASSERT_TRUE(app::PngImage::Load(picture.string(), drawn, error)) << error;
  const auto red = [](int r, int g, int b) { return r > 180 && g < 120 && b < 100; };
  const auto ink = [](int r, int g, int b) { return r < 150 && g < 100 && b < 70; };
  // The reason's two red lines, between the field and the buttons.
  EXPECT_GT(Share(drawn, -380, -130, 380, 40, red), 0.01);
  EXPECT_EQ(Share(drawn, -380, 60, 380, 200, red), 0.0);
  // "1N0M4" and the caret after it stand in the field's left part, nothing on its right.
  EXPECT_GT(Share(drawn, -330, 75, -60, 185, ink), 0.04);
  EXPECT_EQ(Share(drawn, 20, 75, 330, 185, ink), 0.0);

  const fs::path reference =
      fs::path(PLUGS_TEST_DATA_DIR) / "window" / ("level-code-box-" + Name(size) + ".png");
  app::PngImage expected;
  ASSERT_TRUE(testsupport::LoadReference(drawn, reference, expected));
  EXPECT_LT(testsupport::DifferingBlockShare(drawn, expected), 0.003)
      << "compare " << picture << " with " << reference;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelCodeBoxRenderTest,
                         ::testing::Values(Size{540, 960}, Size{1080, 1920}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                           return "size" + Name(param.param);
                         });

}  // namespace
