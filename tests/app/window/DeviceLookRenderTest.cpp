// What the devices and the win look like, drawn by one scripted rendered run
// of the main scene on SDL's offscreen driver: level 1 is won and its burst is
// looked at within half a second; then level 12, which holds every kind of
// device, is drawn with nothing powered, with all but the lamp powered, and
// with the lamp too. The checks read the pixels at each device's lit part,
// found through the camera the run drew with, and one reference picture
// keeps the powered look. The run takes half a minute, so the suite shares it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnRun.h"
#include "ReferencePicture.h"
#include "app/gl/PngImage.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/RenderedRun.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "game/plug/DeviceLook.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kLevel = "LevelParent/Level12";

struct Rgb {
  float r = 0, g = 0, b = 0;
  float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float Saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// A device part whose colours are checked, by its path under the level's "Devices".
const std::vector<std::string> kParts = {"Lamp1/Shade", "Radio2/Dial",   "Kettle4/Knob",
                                         "Fan6/Hub",    "Phone3/Screen", "Phone5/Screen"};

class DeviceLookRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = testsupport::PictureFolder("plugs-device-look");
    const auto shot = [](const char* name) {
      return "screenshot " + (dir_ / name).string() + "\n";
    };
    const auto plug = [](const std::string& level, const char* name, const char* aim) {
      return "press LevelParent/" + level + "/PlugManager/" + name + "\ndrag LevelParent/" + level +
             "/Aims/" + aim + " 0.4\nwait 0.5\nrelease\nwait 0.4\n";
    };
    std::ostringstream script;
    script << "wait 0.5\n"
           << "press LevelParent/Level01/PlugManager/Plug1\n"
           << "drag LevelParent/Level01/Aims/Strip-1 0.4\nwait 0.5\nrelease\n"
           << "wait 0.45\ndump\n"
           << shot("win.png");
    for (int i = 1; i < 12; ++i) script << "key J\n";
    script << "wait 1.5\ndump\n" << shot("off.png");
    script << plug("Level12", "Plug6", "Right-2") << plug("Level12", "Plug5", "Middle-2")
           << plug("Level12", "Plug4", "Right-1") << plug("Level12", "Plug3", "Middle-1")
           << plug("Level12", "Plug2", "Left-2") << "wait 1.0\ndump\n"
           << shot("on.png");
    script << "press LevelParent/Level12/PlugManager/Plug1\n"
           << "drag LevelParent/Level12/Aims/Left-1 0.4\nwait 0.5\nrelease\nwait 0.5\ndump\n"
           << shot("lamp.png");
    std::ofstream(dir_ / "devices.txt") << script.str();

    const app::RunnerOptions options =
        testsupport::DrawnRunOptions(kWidth, kHeight, dir_ / "prefs.db", dir_ / "devices.txt");
    run_ = testsupport::RunDrawnScript(options, [](engine::Engine& e) { ReadScene(e); });
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // Where each checked part is on the screen, through the camera the last frame drew with,
  // and what the devices' looks say at the end.
  static void ReadScene(engine::Engine& e) {
    for (const std::string& part : kParts) {
      const engine::Node* node = e.GetScene().Find(std::string(kLevel) + "/Devices/" + part);
      if (!node) continue;
      if (const auto point = testsupport::PicturePointOf(e, node->Position(), kHeight))
        points_[part] = {point->x, point->y};
    }
    if (const engine::Node* fan = e.GetScene().Find(std::string(kLevel) + "/Devices/Fan6"))
      if (const auto* look = fan->GetComponent<game::DeviceLook>()) fanSpin_ = look->SpinRate();
    if (const engine::Node* steam =
            e.GetScene().Find(std::string(kLevel) + "/Devices/Kettle4/Steam"))
      if (const auto* system = steam->GetComponent<engine::ParticleSystem>())
        steamParticles_ = system->ParticleCount();
  }

  static app::PngImage Picture(const char* name) {
    app::PngImage image;
    std::string error;
    EXPECT_TRUE(app::PngImage::Load((dir_ / name).string(), image, error)) << error;
    return image;
  }
  static Rgb PixelOf(const app::PngImage& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return Rgb{image.At(x, y, 0) / 255.0f, image.At(x, y, 1) / 255.0f, image.At(x, y, 2) / 255.0f};
  }
  // The mean colour of a small square around a part's screen point.
  static Rgb Around(const app::PngImage& image, const std::string& part, int half = 2) {
    const auto it = points_.find(part);
    if (it == points_.end()) return {};
    Rgb sum;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        const Rgb p = PixelOf(image, static_cast<int>(std::lround(it->second[0])) + dx,
                              static_cast<int>(std::lround(it->second[1])) + dy);
        sum.r += p.r;
        sum.g += p.g;
        sum.b += p.b;
        ++n;
      }
    return Rgb{sum.r / n, sum.g / n, sum.b / n};
  }
  // Pixels of a phone's face that are clearly red or clearly green.
  static std::array<int, 2> RedAndGreenOn(const app::PngImage& image, const std::string& phone) {
    const auto it = points_.find(phone);
    std::array<int, 2> counts{0, 0};
    if (it == points_.end()) return counts;
    const int cx = static_cast<int>(std::lround(it->second[0]));
    const int cy = static_cast<int>(std::lround(it->second[1]));
    for (int y = cy - 40; y <= cy + 40; ++y)
      for (int x = cx - 20; x <= cx + 20; ++x) {
        const Rgb p = PixelOf(image, x, y);
        if (p.r > p.g + 0.3f && p.r > p.b + 0.3f) ++counts[0];
        if (p.g > p.r + 0.25f && p.g > p.b + 0.1f) ++counts[1];
      }
    return counts;
  }

  static bool Ran() {
    return run_.exitCode == 0 && run_.dumps.size() == 4 && points_.size() == kParts.size();
  }

  static inline fs::path dir_;
  static inline testsupport::DrawnRunResult run_;
  static inline std::map<std::string, std::array<float, 2>> points_;
  static inline float fanSpin_ = -1.0f;
  static inline int steamParticles_ = -1;
};

TEST_F(DeviceLookRenderTest, TheScriptWinsLevelOneAndPlaysLevelTwelve) {
  ASSERT_EQ(run_.exitCode, 0) << run_.errors;
  ASSERT_EQ(run_.dumps.size(), 4u) << run_.output;
  EXPECT_EQ(run_.dumps[0].at("gameState"), "Completed");
  EXPECT_EQ(run_.dumps[1].at("level").at("template"), "Level12");
  EXPECT_EQ(run_.dumps[2].at("gameState"), "Playing");
  EXPECT_EQ(run_.dumps[3].at("gameState"), "Completed");
  EXPECT_EQ(points_.size(), kParts.size());
}

// Within half a second of the last plug the burst's colours fly up from the bottom corners,
// where the table alone shows only its muted warm colour.
TEST_F(DeviceLookRenderTest, TheWinsBurstIsOnScreenWithinHalfASecond) {
  ASSERT_TRUE(Ran()) << run_.errors;
  const app::PngImage win = Picture("win.png");
  int left = 0, right = 0;
  for (int y = kHeight / 2; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (x > 160 && x < kWidth - 160) continue;
      if (PixelOf(win, x, y).Saturation() > 0.45f) ++(x < kWidth / 2 ? left : right);
    }
  EXPECT_GT(left, 150) << "no burst from the bottom left";
  EXPECT_GT(right, 150) << "no burst from the bottom right";
  const app::PngImage before = Picture("off.png");
  int calm = 0;
  for (int y = kHeight - 200; y < kHeight; ++y)
    for (int x = 0; x < 160; ++x) calm += PixelOf(before, x, y).Saturation() > 0.45f ? 1 : 0;
  EXPECT_LT(calm, 20) << "the table itself reads as the burst";
}

// A drained phone shows its red, a charged one its green, on its own face.
TEST_F(DeviceLookRenderTest, APhoneShowsItsChargeInColour) {
  ASSERT_TRUE(Ran()) << run_.errors;
  const app::PngImage off = Picture("off.png"), on = Picture("on.png");
  for (const char* phone : {"Phone3/Screen", "Phone5/Screen"}) {
    SCOPED_TRACE(phone);
    const auto empty = RedAndGreenOn(off, phone), full = RedAndGreenOn(on, phone);
    EXPECT_GT(empty[0], 25) << "no red bar, icon or caption while empty";
    EXPECT_LT(empty[1], 5);
    EXPECT_GT(full[1], 25) << "no green bar, icon or caption while charged";
    EXPECT_LT(full[0], 5);
  }
}

// Each appliance's lit part turns from grey or pale to a warm glow once its plug is on (the
// dark dial, knob and hub brighten too); the lamp, plugged last, is still unlit in the middle
// picture.
TEST_F(DeviceLookRenderTest, APoweredApplianceLightsUp) {
  ASSERT_TRUE(Ran()) << run_.errors;
  const app::PngImage off = Picture("off.png"), on = Picture("on.png"), all = Picture("lamp.png");
  struct Case {
    const char* part;
    const app::PngImage* powered;
    bool darkWhenOff;
  };
  for (const Case& c : {Case{"Radio2/Dial", &on, true}, Case{"Kettle4/Knob", &on, true},
                        Case{"Fan6/Hub", &on, true}, Case{"Lamp1/Shade", &all, false}}) {
    SCOPED_TRACE(c.part);
    const Rgb unlit = Around(off, c.part), lit = Around(*c.powered, c.part);
    EXPECT_LT(unlit.r - unlit.b, 0.2f) << "warm before its plug is on";
    EXPECT_GT(lit.r - lit.b, 0.3f) << "a lit part glows warm";
    if (c.darkWhenOff) {
      EXPECT_GT(lit.Luma(), unlit.Luma() + 0.3f);
    }
  }
  const Rgb lampBefore = Around(on, "Lamp1/Shade");
  EXPECT_LT(lampBefore.r - lampBefore.b, 0.25f) << "the lamp lit before its plug";
  // The fan turns and the kettle steams while powered.
  EXPECT_GT(fanSpin_, 100.0f);
  EXPECT_GT(steamParticles_, 5);
}

TEST_F(DeviceLookRenderTest, MatchesTheReferencePicture) {
  ASSERT_TRUE(Ran()) << run_.errors;
  const app::PngImage drawn = Picture("on.png");
  const fs::path reference = fs::path(PLUGS_TEST_DATA_DIR) / "window" / "main-level12-powered.png";
  app::PngImage expected;
  ASSERT_TRUE(testsupport::LoadReference(drawn, reference, expected));
  // The steam and the blades move from run to run by a frame's worth at most.
  EXPECT_LT(testsupport::DifferingBlockShare(drawn, expected), 0.006)
      << "compare " << (dir_ / "on.png") << " with " << reference;
}

}  // namespace
