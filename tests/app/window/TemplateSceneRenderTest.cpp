// The template's demo scene drawn by a short scripted rendered run on SDL's
// offscreen driver, at a small fixed size and fixed frame times, once the
// camera has settled on the character: the pixels under the character and a
// coin show their colours, the board reaches the bottom of the picture, the
// sky beside it is the camera's background, and the picture is compared with
// a reference.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "DrawnRun.h"
#include "ReferencePicture.h"
#include "app/gl/PngImage.h"
#include "app/headless/HeadlessRunner.h"
#include "app/window/RenderedRun.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
// The nodes whose screen points the checks read, as the last drawn frame's camera shows them.
constexpr const char* kPlayerBody = "Player/Body";
constexpr const char* kCoin = "World/Coins/Coin2/Model";

struct Rgb {
  float r = 0, g = 0, b = 0;
  float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

class TemplateSceneRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = testsupport::PictureFolder("plugs-template-scene");
    std::ofstream(dir_ / "look.txt")
        << "wait 2\nscreenshot " << (dir_ / "start.png").string() << "\n";
    app::RunnerOptions options =
        testsupport::DrawnRunOptions(kWidth, kHeight, dir_ / "prefs.db", dir_ / "look.txt");
    options.scenePath = (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "template.json").string();
    std::ostringstream out, err;
    exitCode_ = testsupport::RunDrawn(options, out, err, [](engine::Engine& e) {
      for (const char* path : {kPlayerBody, kCoin}) {
        const engine::Node* node = e.GetScene().Find(path);
        if (!node) continue;
        if (const auto point = testsupport::PicturePointOf(e, node->Position(), kHeight))
          points_[path] = {point->x, point->y};
      }
      if (const engine::Camera* camera = engine::Camera::Main())
        background_ = camera->backgroundColor;
    });
    errors_ = new std::string(err.str());
  }
  static void TearDownTestSuite() {
    delete errors_;
    errors_ = nullptr;
    fs::remove_all(dir_);
  }

  static app::PngImage Picture() {
    app::PngImage image;
    std::string error;
    EXPECT_TRUE(app::PngImage::Load((dir_ / "start.png").string(), image, error)) << error;
    return image;
  }
  static Rgb PixelOf(const app::PngImage& image, double x, double y) {
    const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
    return Rgb{image.At(px, py, 0) / 255.0f, image.At(px, py, 1) / 255.0f,
               image.At(px, py, 2) / 255.0f};
  }
  // The screen point of a node, or (-1, -1) when the run did not reach it.
  static std::array<float, 2> PointOf(const char* path) {
    const auto found = points_.find(path);
    return found == points_.end() ? std::array<float, 2>{-1.0f, -1.0f} : found->second;
  }

  static inline fs::path dir_;
  static inline int exitCode_ = -1;
  static inline std::string* errors_ = nullptr;
  static inline std::map<std::string, std::array<float, 2>> points_;
  static inline engine::Color background_{0.0f};
};

TEST_F(TemplateSceneRenderTest, CharacterCoinAndBoardShowTheirColours) {
  ASSERT_EQ(exitCode_, 0) << *errors_;
  const app::PngImage start = Picture();
  ASSERT_EQ(start.width, kWidth);
  ASSERT_EQ(start.height, kHeight);

  // The character's body (#3D7BFF, its side in the light's shade): clearly blue.
  const std::array<float, 2> player = PointOf(kPlayerBody);
  ASSERT_GE(player[0], 0.0f) << "no screen point for " << kPlayerBody;
  const Rgb body = PixelOf(start, player[0], player[1]);
  EXPECT_GT(body.b - body.r, 0.2f) << "at " << player[0] << "," << player[1];
  EXPECT_GT(body.b - body.g, 0.1f);

  // A coin (#FFC83D, lit), turned to the camera: warm yellow with little blue.
  const std::array<float, 2> coin = PointOf(kCoin);
  ASSERT_GE(coin[0], 0.0f) << "no screen point for " << kCoin;
  // After two seconds its spin has come full circle, so the face is seen across its width.
  for (const float dx : {-5.0f, 0.0f, 5.0f}) {
    SCOPED_TRACE("coin pixel " + std::to_string(dx) + " from its centre");
    const Rgb gold = PixelOf(start, coin[0] + dx, coin[1]);
    EXPECT_GT(gold.r, 0.6f) << "at " << coin[0] << "," << coin[1];
    EXPECT_GT(gold.g, 0.45f);
    EXPECT_LT(gold.b, gold.g - 0.25f);
  }

  // Below the character the pale green board (#BFD9A8, lit) still fills the picture.
  const Rgb board = PixelOf(start, kWidth / 2.0, kHeight * 0.72);
  EXPECT_GT(board.g, board.b + 0.1f);
  EXPECT_GT(board.Luma(), 0.7f);

  // Beside the far end of the board, the left edge shows the camera's background colour.
  const Rgb sky = PixelOf(start, 4, kHeight * 0.2);
  EXPECT_NEAR(sky.r, background_.r, 2.0f / 255.0f);
  EXPECT_NEAR(sky.g, background_.g, 2.0f / 255.0f);
  EXPECT_NEAR(sky.b, background_.b, 2.0f / 255.0f);
}

TEST_F(TemplateSceneRenderTest, MatchesTheReferencePicture) {
  ASSERT_EQ(exitCode_, 0) << *errors_;
  const app::PngImage drawn = Picture();
  const fs::path reference =
      fs::path(PLUGS_TEST_DATA_DIR) / "window" / "template-scene-360x640.png";
  app::PngImage expected;
  ASSERT_TRUE(testsupport::LoadReference(drawn, reference, expected));
  EXPECT_LT(testsupport::DifferingBlockShare(drawn, expected), 0.003)
      << "compare " << (dir_ / "start.png") << " with " << reference;
}

}  // namespace
