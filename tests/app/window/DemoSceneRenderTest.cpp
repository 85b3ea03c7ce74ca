#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "ReferencePicture.h"
#include "app/gl/GlRenderer.h"
#include "app/gl/PngImage.h"
#include "app/window/WindowedGame.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The demo scene drawn by the real front end on SDL's offscreen driver, at a fixed size and a
// fixed frame time, so the picture is the same on every run.
class DemoSceneRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = fs::temp_directory_path() / ("plugs-window-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    app::WindowOptions options;
    options.runner.width = kWidth;
    options.runner.height = kHeight;
    options.runner.prefsPath = (dir_ / "prefs.db").string();
    options.runner.scenePath = (fs::path(PLUGS_CONTENT_DIR) / "scenes" / "demo.json").string();
    options.sizeGiven = true;
    options.fixedFrameTime = 1.0 / 60.0;
    options.pace = false;
    std::ostringstream err;
    game_ = new app::WindowedGame(options, err);
    std::string error;
    ASSERT_TRUE(game_->Start(error)) << error;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game_->Step());
    frame_ = new app::PngImage(game_->Renderer().ReadFrame());
    // Kept beside the test's build for a look at what was drawn.
    std::string saveError;
    frame_->Save((fs::current_path() / "demo-scene-540x960.png").string(), saveError);
  }
  static void TearDownTestSuite() {
    delete frame_;
    delete game_;
    frame_ = nullptr;
    game_ = nullptr;
    fs::remove_all(dir_);
  }

  // The drawn pixel under a node's origin, as the main camera projects it.
  static engine::Color PixelAt(const std::string& path) {
    const engine::Node* node = game_->GetEngine().GetScene().Find(path);
    EXPECT_NE(node, nullptr) << path;
    const engine::Camera* camera = engine::Camera::Main();
    EXPECT_NE(camera, nullptr);
    if (!node || !camera) return engine::Color(0.0f);
    const engine::Vec3 screen = camera->WorldToScreenPoint(node->Position());
    const int x = static_cast<int>(std::lround(screen.x));
    const int y = kHeight - 1 - static_cast<int>(std::lround(screen.y));  // picture rows run down
    return PixelOf(x, y);
  }
  static engine::Color PixelOf(int x, int y) {
    return engine::Color(frame_->At(x, y, 0) / 255.0f, frame_->At(x, y, 1) / 255.0f,
                         frame_->At(x, y, 2) / 255.0f, 1.0f);
  }
  static float Luma(const engine::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

  static inline fs::path dir_;
  static inline app::WindowedGame* game_ = nullptr;
  static inline app::PngImage* frame_ = nullptr;
};

// How far apart two pictures are: the share of pixels with a channel off by more than the
// driver's rounding, and the mean difference over all channels.
struct PictureDifference {
  double differingShare = 0.0;
  double meanDifference = 0.0;
};

PictureDifference Compare(const app::PngImage& a, const app::PngImage& b) {
  PictureDifference d;
  if (a.width != b.width || a.height != b.height) return {1.0, 255.0};
  std::size_t differing = 0;
  double total = 0.0;
  for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int diff = std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
      worst = std::max(worst, diff);
      total += diff;
    }
    if (worst > 24) ++differing;
  }
  const double pixels = static_cast<double>(a.pixels.size() / 4);
  d.differingShare = static_cast<double>(differing) / pixels;
  d.meanDifference = total / (pixels * 3.0);
  return d;
}

TEST_F(DemoSceneRenderTest, PlugsAreLightSocketsDarkAndTheBackgroundIsTheCameraColour) {
  ASSERT_NE(frame_, nullptr);
  // Each point is the top of the part, lit by the sun: near its material colour.
  struct Case {
    const char* path;
    float minLuma;
    float maxLuma;
  };
  const Case cases[] = {
      {"Plugs/Plug1", 0.80f, 1.0f},
      {"Plugs/Plug2", 0.80f, 1.0f},
      {"PowerStrip/Socket1", 0.12f, 0.40f},
      {"PowerStrip/Socket2", 0.12f, 0.40f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const engine::Color pixel = PixelAt(c.path);
    EXPECT_GE(Luma(pixel), c.minLuma);
    EXPECT_LE(Luma(pixel), c.maxLuma);
    EXPECT_LT(std::fabs(pixel.r - pixel.b), 0.06f) << "grey parts stay grey";
  }
  // The sky above the table is exactly the camera's background colour.
  const engine::Color background = engine::Camera::Main()->backgroundColor;
  const engine::Color corner = PixelOf(kWidth / 2, 4);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(corner[c], background[c], 1.5f / 255.0f) << c;
  // The warm table fills the middle of the picture.
  const engine::Color table = PixelOf(kWidth / 2, kHeight * 3 / 4);
  EXPECT_GT(table.r, table.b + 0.15f);
}

TEST_F(DemoSceneRenderTest, MatchesTheReferencePicture) {
  ASSERT_NE(frame_, nullptr);
  const fs::path reference = fs::path(PLUGS_TEST_DATA_DIR) / "window" / "demo-scene-540x960.png";
  app::PngImage expected;
  ASSERT_TRUE(testsupport::LoadReference(*frame_, reference, expected));
  const PictureDifference d = Compare(*frame_, expected);
  // Driver noise moves edge pixels by a few steps; a missing part or a wrong projection
  // changes thousands of them.
  EXPECT_LT(d.differingShare, 0.004) << "compare demo-scene-540x960.png in the test folder";
  EXPECT_LT(d.meanDifference, 1.5);
}

TEST_F(DemoSceneRenderTest, DrawsAtTheAskedSize) {
  ASSERT_NE(frame_, nullptr);
  EXPECT_EQ(frame_->width, kWidth);
  EXPECT_EQ(frame_->height, kHeight);
  EXPECT_EQ(game_->GetEngine().screen.width, kWidth);
  EXPECT_GT(game_->Renderer().Stats().meshes, 0);
}

}  // namespace
