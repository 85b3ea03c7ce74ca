// The play area on windows of every shape, drawn by scripted rendered runs on
// SDL's offscreen driver: the largest level (Level 40) framed to fill the
// play area's width, the interface kept off the window's edges, and the
// challenge panel on a background of its own with every button inside the
// window. A wide window keeps a portrait play area in its middle. Each size is
// one run of the runner's own script language; the checks read its dumps, the
// engine it leaves behind and the pixels of its pictures.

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
#include "app/gl/PngImage.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/RenderedRun.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The interface's margin from the play area's edges, in interface units of a
// 1080-unit-wide play area.
constexpr float kMargin = 64.0f;

struct Size {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
  // The play area: the whole window up to 9:16, a full-height 9:16 column in a wider one.
  float PlayWidth() const { return std::min(static_cast<float>(width), height * 9.0f / 16.0f); }
  float PlayLeft() const { return (width - PlayWidth()) * 0.5f; }
  // Window pixels per interface unit.
  float Scale() const { return PlayWidth() / 1080.0f; }
};

const Size kSizes[] = {{540, 960}, {1920, 1080}, {360, 640}};

// A widget's box in window pixels, origin top-left like the pictures.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct Drawn {
  int exitCode = -1;
  std::string errors;
  std::vector<json> dumps;
  std::map<std::string, Box> buttons;  // path -> box, challenge panel and HUD
  app::PngImage board;
  app::PngImage challenge;
};

struct Rgb {
  float r = 0, g = 0, b = 0;
  float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

Rgb PixelOf(const app::PngImage& image, double x, double y) {
  const int px = std::clamp(static_cast<int>(std::lround(x)), 0, image.width - 1);
  const int py = std::clamp(static_cast<int>(std::lround(y)), 0, image.height - 1);
  return Rgb{image.At(px, py, 0) / 255.0f, image.At(px, py, 1) / 255.0f,
             image.At(px, py, 2) / 255.0f};
}

class PlayAreaRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = testsupport::PictureFolder("plugs-play-area");
    runs_ = new std::map<std::string, Drawn>();
    for (const Size& size : kSizes) (*runs_)[size.Name()] = RunAt(size);
  }
  static void TearDownTestSuite() {
    delete runs_;
    fs::remove_all(dir_);
  }

  // Level 40 by the debug key, then the challenge panel through the HUD's button.
  static Drawn RunAt(const Size& size) {
    const fs::path folder = dir_ / size.Name();
    fs::create_directories(folder);
    {
      std::ofstream script(folder / "script.txt");
      script << "wait 0.3\n";
      for (int i = 0; i < 39; ++i) script << "key J\n";
      script << "wait 1\ndump\nscreenshot " << (folder / "board.png").string() << "\n"
             << "key U\nkey Q\nkey K\nwait 0.5\nclick UI/UILevelPanel/ChallengeBtn\nwait 0.5\n"
             << "dump\nscreenshot " << (folder / "challenge.png").string() << "\n";
    }
    const app::RunnerOptions options = testsupport::DrawnRunOptions(
        size.width, size.height, folder / "prefs.db", folder / "script.txt");
    std::ostringstream out, err;
    Drawn run;
    run.exitCode = testsupport::RunDrawn(options, out, err, [&](engine::Engine& e) {
      for (const char* root : {"UI/ChallengePanel", "UI/UILevelPanel"})
        if (const engine::Node* panel = e.GetScene().Find(root))
          for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
            const engine::RectTransform* rect = engine::RectTransform::Of(button->GetNode());
            if (!rect) continue;
            const engine::Rect r = engine::UiSpace::RectToScreen(*rect);
            run.buttons[button->GetNode().Path()] =
                Box{r.x, size.height - (r.y + r.height), r.x + r.width, size.height - r.y};
          }
    });
    run.errors = err.str();
    run.dumps = testsupport::DumpsIn(out.str());
    std::string error;
    app::PngImage::Load((folder / "board.png").string(), run.board, error);
    app::PngImage::Load((folder / "challenge.png").string(), run.challenge, error);
    return run;
  }

  static const Drawn& RunOf(const Size& size) { return runs_->at(size.Name()); }

  static inline fs::path dir_;
  static inline std::map<std::string, Drawn>* runs_ = nullptr;
};

TEST_F(PlayAreaRenderTest, EveryRunReachesTheChallengePanel) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.Name());
    const Drawn& run = RunOf(size);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0].at("level").at("num"), 40);
    EXPECT_EQ(run.board.width, size.width);
    EXPECT_EQ(run.challenge.height, size.height);
    EXPECT_EQ(run.dumps[1].at("panels").at("ChallengePanel").at("active"), true);
  }
}

// The largest level's plugs and sockets reach across most of the play area, all
// inside it, and its outermost plugs show their bright bodies where the dump says.
TEST_F(PlayAreaRenderTest, TheLargestLevelFillsThePlayAreaWidth) {
  for (const Size& size : {kSizes[0], kSizes[1]}) {
    SCOPED_TRACE(size.Name());
    const Drawn& run = RunOf(size);
    ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
    float left = 1e9f, right = -1e9f;
    json leftPlug, rightPlug;
    for (const char* kind : {"plugs", "sockets"})
      for (const json& entry : run.dumps[0].at(kind)) {
        const float x = entry.at("screen")[0];
        const float y = entry.at("screen")[1];
        EXPECT_GT(x, size.PlayLeft());
        EXPECT_LT(x, size.PlayLeft() + size.PlayWidth());
        EXPECT_TRUE(y > 0 && y < size.height) << entry.dump();
        left = std::min(left, x);
        right = std::max(right, x);
        if (std::string(kind) != "plugs") continue;
        if (leftPlug.is_null() || x < leftPlug.at("screen")[0].get<float>()) leftPlug = entry;
        if (rightPlug.is_null() || x > rightPlug.at("screen")[0].get<float>()) rightPlug = entry;
      }
    EXPECT_GT(right - left, 0.75f * size.PlayWidth())
        << "the board spans " << right - left << " of " << size.PlayWidth() << " pixels";
    for (const json& plug : {leftPlug, rightPlug}) {
      ASSERT_TRUE(plug.is_object());
      const Rgb body = PixelOf(run.board, plug.at("screen")[0], plug.at("screen")[1]);
      EXPECT_GT(body.Luma(), 0.8f) << plug.dump();
    }
  }
}

// The HUD's corner buttons keep the margin from the play area's edges, and the
// corner itself shows the table, not a button.
TEST_F(PlayAreaRenderTest, TheInterfaceKeepsOffTheEdges) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.Name());
    const Drawn& run = RunOf(size);
    const float margin = kMargin * size.Scale() - 1.0f;
    const float playRight = size.PlayLeft() + size.PlayWidth();
    for (const char* path : {"UI/UILevelPanel/RestartBtn", "UI/UILevelPanel/SettingBtn"}) {
      SCOPED_TRACE(path);
      ASSERT_EQ(run.buttons.count(path), 1u);
      const Box box = run.buttons.at(path);
      EXPECT_GE(box.left - size.PlayLeft(), margin);
      EXPECT_GE(playRight - box.right, margin);
      EXPECT_GE(box.top, margin);
      // The button shows beside its icon: a saturated colour, unlike the table.
      const Rgb middle =
          PixelOf(run.board, box.left + 0.12f * (box.right - box.left), (box.top + box.bottom) / 2);
      EXPECT_GT(std::max(middle.r, middle.b) - middle.g, 0.15f);
    }
    for (const float x : {size.PlayLeft() + margin * 0.5f, playRight - margin * 0.5f}) {
      const Rgb corner = PixelOf(run.board, x, margin * 0.5f);
      EXPECT_NEAR(corner.g / corner.r, 162.0f / 200.0f, 0.08f) << "the table at x " << x;
      EXPECT_NEAR(corner.b / corner.r, 122.0f / 200.0f, 0.1f) << "the table at x " << x;
    }
  }
}

// Every button of the challenge panel that is shown lies inside the window,
// back button, tabs and lives bar included, and the panel covers the level
// with its own dark background.
TEST_F(PlayAreaRenderTest, TheChallengePanelFitsEveryWindow) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.Name());
    const Drawn& run = RunOf(size);
    int shown = 0;
    for (const auto& [path, box] : run.buttons) {
      if (path.rfind("UI/ChallengePanel/", 0) != 0) continue;
      SCOPED_TRACE(path);
      ++shown;
      EXPECT_GE(box.left, size.PlayLeft() - 0.5f);
      EXPECT_LE(box.right, size.PlayLeft() + size.PlayWidth() + 0.5f);
      EXPECT_GE(box.top, 0.0f);
      EXPECT_LE(box.bottom, static_cast<float>(size.height));
    }
    for (const char* path :
         {"UI/ChallengePanel/Top/BackBtn", "UI/ChallengePanel/Top/NormalBtn",
          "UI/ChallengePanel/Top/HardBtn", "UI/ChallengePanel/Top/LifeBar/AddLifeBtn"})
      EXPECT_EQ(run.buttons.count(path), 1u) << path;
    EXPECT_GE(shown, 4 + 12) << "the top row and a tile per easy level";
    // The back button is light on the dark background beside it.
    const Box back = run.buttons.at("UI/ChallengePanel/Top/BackBtn");
    EXPECT_GT(PixelOf(run.challenge, back.left + 0.12f * (back.right - back.left),
                      (back.top + back.bottom) / 2)
                  .Luma(),
              0.7f);
    const Rgb background =
        PixelOf(run.challenge, size.PlayLeft() + 20.0f * size.Scale(), size.height * 0.5f);
    EXPECT_LT(background.Luma(), 0.3f) << "the level shows through the panel";
    EXPECT_GT(background.r, background.b);
  }
}

}  // namespace
