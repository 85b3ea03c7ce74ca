// The keyboard cursor drawn by a scripted rendered run of the main scene at
// 540x960: on level 4 a plug taken up (the blue frame) and the socket the
// cursor is on (the yellow frame), then, after Escape on the bare board, the
// quit question with the cursor on "Keep playing". The frames are found in
// the pixels around what they mark, and both moments are compared with
// reference pictures. The run is made once for the suite.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnRun.h"
#include "ReferencePicture.h"
#include "app/gl/PngImage.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/RenderedRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class KeyboardCursorRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = testsupport::PictureFolder("plugs-keyboard-cursor");
    std::ostringstream script;
    script << "wait 0.3\nkey J\nkey J\nkey J\nwait 0.8\n"
           << "key Right\nkey Return\nkey Up\nwait 0.3\ndump\n"
           << "screenshot " << (dir_ / "held.png").string() << "\n"
           << "key Backspace\nkey Escape\nwait 0.3\ndump\n"
           << "screenshot " << (dir_ / "quit.png").string() << "\n";
    std::ofstream(dir_ / "cursor.txt") << script.str();
    const app::RunnerOptions options =
        testsupport::DrawnRunOptions(kWidth, kHeight, dir_ / "prefs.db", dir_ / "cursor.txt");
    run_ = testsupport::RunDrawnScript(options);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }
  static bool RanThrough() { return run_.exitCode == 0 && run_.dumps.size() == 2; }

  static app::PngImage Picture(const char* name) {
    app::PngImage image;
    std::string error;
    EXPECT_TRUE(app::PngImage::Load((dir_ / name).string(), image, error)) << error;
    return image;
  }
  static json Screen(const std::string& key, const std::string& path) {
    for (const json& item : run_.dumps.at(0).at(key))
      if (item.at("path") == path) return item.at("screen");
    return json();
  }
  // Pixels of the frame's tint in the square ring from `inner` to `outer` pixels
  // around a screen point: the yellow of the selection, or the blue of a held plug.
  static int TintedAround(const app::PngImage& image, const json& screen, int inner, int outer,
                          bool yellow) {
    if (!screen.is_array()) return -1;
    const int cx = static_cast<int>(std::lround(screen[0].get<double>()));
    const int cy = static_cast<int>(std::lround(screen[1].get<double>()));
    int count = 0;
    for (int y = cy - outer; y <= cy + outer; ++y)
      for (int x = cx - outer; x <= cx + outer; ++x) {
        if (std::max(std::abs(x - cx), std::abs(y - cy)) < inner) continue;
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        const int r = image.At(x, y, 0), g = image.At(x, y, 1), b = image.At(x, y, 2);
        const bool tinted =
            yellow ? (r > 210 && g > 170 && b < 120) : (b > 200 && g > 160 && r < 130);
        count += tinted ? 1 : 0;
      }
    return count;
  }

  static inline fs::path dir_;
  static inline testsupport::DrawnRunResult run_;
};

TEST_F(KeyboardCursorRenderTest, TheScriptTakesAPlugUpAndAsksToQuit) {
  ASSERT_EQ(run_.exitCode, 0) << run_.errors;
  ASSERT_EQ(run_.dumps.size(), 2u) << run_.output;
  EXPECT_EQ(run_.dumps[0].at("level").at("num"), 4);
  EXPECT_EQ(run_.dumps[0].at("cursor").at("held"), "LevelParent/Level04/PlugManager/Plug1");
  EXPECT_EQ(run_.dumps[0].at("cursor").at("selected"),
            "LevelParent/Level04/PlugSocketManager/Strip/Socket1");
  EXPECT_EQ(run_.dumps[1].at("panels").at("QuitConfirm").at("active"), true);
  EXPECT_EQ(run_.dumps[1].at("cursor").at("selected"), "UI/QuitConfirm/Box/StayBtn");
}

// The yellow ring shows round the selected socket and nowhere near the plug left
// alone; the blue ring round the plug taken up.
TEST_F(KeyboardCursorRenderTest, TheFramesRingWhatTheyMark) {
  ASSERT_TRUE(RanThrough()) << run_.errors;
  const app::PngImage held = Picture("held.png");
  const std::string level = "LevelParent/Level04/";
  const json socket = Screen("sockets", level + "PlugSocketManager/Strip/Socket1");
  const json taken = Screen("plugs", level + "PlugManager/Plug1");
  const json alone = Screen("plugs", level + "PlugManager/Plug3");
  EXPECT_GT(TintedAround(held, socket, 20, 40, true), 150);
  EXPECT_GT(TintedAround(held, taken, 26, 52, false), 150);
  EXPECT_EQ(TintedAround(held, alone, 20, 52, true), 0);
  EXPECT_EQ(TintedAround(held, alone, 20, 52, false), 0);
}

TEST_F(KeyboardCursorRenderTest, MatchesTheReferencePictures) {
  ASSERT_TRUE(RanThrough()) << run_.errors;
  for (const char* name : {"held.png", "quit.png"}) {
    SCOPED_TRACE(name);
    const app::PngImage drawn = Picture(name);
    const fs::path reference =
        fs::path(PLUGS_TEST_DATA_DIR) / "window" / (std::string("keyboard-cursor-") + name);
    app::PngImage expected;
    ASSERT_TRUE(testsupport::LoadReference(drawn, reference, expected));
    EXPECT_LT(testsupport::DifferingBlockShare(drawn, expected), 0.003)
        << "compare " << (dir_ / name) << " with " << reference;
  }
}

}  // namespace
