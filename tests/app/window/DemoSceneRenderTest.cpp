#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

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
    options.runner.scenePath = "";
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

TEST_F(DemoSceneRenderTest, DrawsAtTheAskedSize) {
  ASSERT_NE(frame_, nullptr);
  EXPECT_EQ(frame_->width, kWidth);
  EXPECT_EQ(frame_->height, kHeight);
  EXPECT_EQ(game_->GetEngine().screen.width, kWidth);
  EXPECT_GT(game_->Renderer().Stats().meshes, 0);
}

}  // namespace
