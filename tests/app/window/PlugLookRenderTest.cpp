// Level 20 of the main scene drawn by a scripted rendered run (SDL's offscreen
// driver, fixed frame times): its three plugs, one of each pin layout, two on
// the table and one resting on the strip. What a player reads from straight
// above is checked in the pixels, in greyscale so that shape and not colour
// must carry it: the three layouts look different, a tap changes the plug it
// turns, a plug held over a socket it fits looks different in shape from one
// held over a socket it does not, and a plug put back by an undo is shaded as
// it was before the move. Three moments are also compared with reference
// pictures. The run is made once for the suite (one ctest entry,
// tests/CMakeLists.txt).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
constexpr const char* kLevel = "LevelParent/Level20";
// Half the side of the square looked at around a plug's screen point: the body
// and the arrow out of its front edge.
constexpr int kHalf = 28;

// The greyscale picture of the square around a screen point.
using Patch = std::vector<float>;

class PlugLookRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = testsupport::PictureFolder("plugs-plug-look");
    const std::string level = kLevel;
    const auto shot = [](const char* name) { return "screenshot " + (dir_ / name).string(); };
    std::ostringstream script;
    // Coins and the assists switch for the undo prop, then on to level 20.
    script << "wait 0.3\nkey Q\nframes 1\nclick UI/UILevelPanel/SettingBtn\n"
           << "click UI/UISetting/Window/Box/AssistsBtn\nclick UI/UISetting/Window/Box/CloseBtn\n";
    for (int i = 1; i < 20; ++i) script << "key J\n";
    script << "wait 1.0\ndump\n"
           << shot("start.png")
           << "\n"
           // The four-pin plug turned a quarter.
           << "tap " << level << "/PlugManager/Plug1\nwait 0.5\ndump\n"
           << shot("tapped.png")
           << "\n"
           // Held over the four-hole socket it fits, then over the three-hole one.
           << "press " << level << "/PlugManager/Plug1\ndrag " << level << "/Aims/Strip-3 0.4\n"
           << "wait 0.5\ndump\n"
           << shot("fit.png") << "\n"
           << "drag " << level << "/Aims/Strip-2 0.4\nwait 0.5\ndump\n"
           << shot("misfit.png")
           << "\n"
           // Plugged in, then undone.
           << "drag " << level << "/Aims/Strip-3 0.4\nwait 0.3\nrelease\nwait 1.0\ndump\n"
           << "click UI/UILevelPanel/PropPanel/UndoBtn\nwait 0.5\ndump\n"
           << shot("undone.png") << "\n";
    std::ofstream(dir_ / "looks.txt") << script.str();
    const app::RunnerOptions options =
        testsupport::DrawnRunOptions(kWidth, kHeight, dir_ / "prefs.db", dir_ / "looks.txt");
    run_ = testsupport::RunDrawnScript(options);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // The dumps, in script order: start, tapped, fit, misfit, plugged in, undone.
  static bool RanThrough() { return run_.exitCode == 0 && run_.dumps.size() == 6; }

  static json PlugIn(std::size_t dump, const std::string& name) {
    for (const json& plug : run_.dumps.at(dump).at("plugs"))
      if (plug.at("path") == std::string(kLevel) + "/PlugManager/" + name) return plug;
    return json();
  }

  static app::PngImage Picture(const char* name) {
    app::PngImage image;
    std::string error;
    EXPECT_TRUE(app::PngImage::Load((dir_ / name).string(), image, error)) << error;
    return image;
  }

  // The greyscale square around where the dump `dump` shows plug `name`.
  static Patch PatchAt(const app::PngImage& image, std::size_t dump, const std::string& name) {
    const json plug = PlugIn(dump, name);
    EXPECT_TRUE(plug.is_object()) << name;
    Patch patch;
    if (!plug.is_object()) return patch;
    const int cx = static_cast<int>(std::lround(plug.at("screen")[0].get<double>()));
    const int cy = static_cast<int>(std::lround(plug.at("screen")[1].get<double>()));
    for (int y = cy - kHalf; y <= cy + kHalf; ++y)
      for (int x = cx - kHalf; x <= cx + kHalf; ++x) {
        const int px = std::clamp(x, 0, image.width - 1), py = std::clamp(y, 0, image.height - 1);
        patch.push_back((0.299f * image.At(px, py, 0) + 0.587f * image.At(px, py, 1) +
                         0.114f * image.At(px, py, 2)) /
                        255.0f);
      }
    return patch;
  }

  // Which pixels are darker than `below`: the marks drawn on a plug.
  static std::vector<bool> Dark(const Patch& patch, float below) {
    std::vector<bool> mask;
    for (float v : patch) mask.push_back(v < below);
    return mask;
  }
  // Which pixels are brighter than the patch's own median: its shape, whatever its brightness.
  static std::vector<bool> Shape(const Patch& patch) {
    Patch sorted = patch;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return Dark(patch, sorted[sorted.size() / 2]);
  }
  static int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
  }
  static int Count(const std::vector<bool>& mask) {
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
  }

  static inline fs::path dir_;
  static inline testsupport::DrawnRunResult run_;
};

TEST_F(PlugLookRenderTest, TheScriptPlaysLevel20ThroughAnUndo) {
  ASSERT_EQ(run_.exitCode, 0) << run_.errors;
  ASSERT_EQ(run_.dumps.size(), 6u) << run_.output;
  EXPECT_EQ(run_.dumps[0].at("level").at("num"), 20);
  EXPECT_EQ(PlugIn(2, "Plug1").at("matchState"), "Yes");
  EXPECT_EQ(PlugIn(3, "Plug1").at("matchState"), "No");
  EXPECT_EQ(PlugIn(4, "Plug1").at("plugState"), "On");
  EXPECT_EQ(PlugIn(5, "Plug1").at("plugState"), "Off");
  EXPECT_EQ(PlugIn(5, "Plug1").at("position"), PlugIn(1, "Plug1").at("position"));
}

// Two slots, two slots and an earth, four round pins: dark marks on the plug's
// top in the shapes of the socket faces, different from one another in greyscale.
TEST_F(PlugLookRenderTest, EachPinLayoutShowsItsOwnDarkMarks) {
  ASSERT_TRUE(RanThrough()) << run_.errors;
  const app::PngImage start = Picture("start.png");
  std::vector<std::vector<bool>> marks;
  for (const char* plug : {"Plug1", "Plug2", "Plug3"}) {
    marks.push_back(Dark(PatchAt(start, 0, plug), 0.35f));
    EXPECT_GT(Count(marks.back()), 30) << plug << " shows no marks";
  }
  for (std::size_t a = 0; a < marks.size(); ++a)
    for (std::size_t b = a + 1; b < marks.size(); ++b)
      EXPECT_GT(Differing(marks[a], marks[b]), 30) << "Plug" << a + 1 << " and Plug" << b + 1;
}

// Even a four-pin plug, whose pins look the same every quarter, shows its turn.
TEST_F(PlugLookRenderTest, ATapVisiblyTurnsTheFourPinPlug) {
  ASSERT_TRUE(RanThrough()) << run_.errors;
  const auto before = Dark(PatchAt(Picture("start.png"), 0, "Plug1"), 0.35f);
  const auto after = Dark(PatchAt(Picture("tapped.png"), 1, "Plug1"), 0.35f);
  EXPECT_GT(Differing(before, after), 30);
  // The other plugs did not move: the same picture.
  EXPECT_LT(Differing(Dark(PatchAt(Picture("start.png"), 0, "Plug2"), 0.35f),
                      Dark(PatchAt(Picture("tapped.png"), 1, "Plug2"), 0.35f)),
            10);
}

// Held over a socket it fits the plug is ringed by an outline; over one it does
// not, it carries a crossed badge. Each picture is thresholded at its own
// median, so a mere change of brightness would not count.
TEST_F(PlugLookRenderTest, FitAndMisfitDifferInShapeNotOnlyInBrightness) {
  ASSERT_TRUE(RanThrough()) << run_.errors;
  const Patch fit = PatchAt(Picture("fit.png"), 2, "Plug1");
  const Patch misfit = PatchAt(Picture("misfit.png"), 3, "Plug1");
  const int differing = Differing(Shape(fit), Shape(misfit));
  EXPECT_GT(differing, static_cast<int>(fit.size() / 8));
  // The cross of the misfit badge is dark; the fit look has no mark that dark.
  EXPECT_GT(Count(Dark(misfit, 0.2f)), Count(Dark(fit, 0.2f)) + 15);
}

// Unplugged by an undo, the plug is lit and shaded as it was at rest before the
// move, not drawn flat in the plugged-in glow.
TEST_F(PlugLookRenderTest, AnUndonePlugIsShadedAsBeforeItsMove) {
  ASSERT_TRUE(RanThrough()) << run_.errors;
  const Patch before = PatchAt(Picture("tapped.png"), 1, "Plug1");
  const Patch undone = PatchAt(Picture("undone.png"), 5, "Plug1");
  ASSERT_EQ(before.size(), undone.size());
  double difference = 0;
  for (std::size_t i = 0; i < before.size(); ++i) difference += std::fabs(before[i] - undone[i]);
  EXPECT_LT(difference / before.size(), 0.02);
}

TEST_F(PlugLookRenderTest, MatchesTheReferencePictures) {
  ASSERT_TRUE(RanThrough()) << run_.errors;
  for (const char* name : {"start.png", "fit.png", "misfit.png"}) {
    SCOPED_TRACE(name);
    const app::PngImage drawn = Picture(name);
    const fs::path reference =
        fs::path(PLUGS_TEST_DATA_DIR) / "window" / (std::string("level20-") + name);
    app::PngImage expected;
    ASSERT_TRUE(testsupport::LoadReference(drawn, reference, expected));
    EXPECT_LT(testsupport::DifferingBlockShare(drawn, expected), 0.003)
        << "compare " << (dir_ / name) << " with " << reference;
  }
}

}  // namespace
