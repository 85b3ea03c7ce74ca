/*
 * Draws one fixed scene through two separate renderers, one of them warmed up beforehand, and
 * demands byte-equal pixels from both. A single offscreen window, opened once for the suite,
 * supplies the GL context in which every renderer here is created and the default framebuffer they
 * all draw into. Because that framebuffer is shared, its pixels have to be copied out before the
 * next renderer draws. Each test runs once per pixel limit given at the end, which reaches the
 * renderer through its settings.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/gl/GlRenderer.h"
#include "app/platform/GlWindow.h"
#include "engine/render/MeshPrimitives.h"

namespace {

// Side of the square window in pixels. The camera's aspect of 1.0 and the read-back buffer both
// rely on width and height being equal.
constexpr int kSize = 160;

// The warm-up draws with every program into the real targets and the window before the
// first frame: that frame must come out exactly as it does without one, in the picture
// read back and in the window.
class GlRendererWarmUpTest : public ::testing::TestWithParam<int> {
 protected:
  // Runs once before the suite's first test. The driver variable must be set before the window
  // opens, since SDL reads it when its video system starts; the 1 overrides a value already in the
  // environment.
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = new app::GlWindow();
    app::GlWindowSettings settings;
    settings.width = kSize;
    settings.height = kSize;
    settings.resizable = false;
    std::string error;
    ASSERT_TRUE(window_->Open(settings, error)) << error;
  }
  static void TearDownTestSuite() { delete window_; }

  // Needs the suite's window to be open. A failed creation is only recorded here, because a fatal
  // assertion cannot be used in a function that returns a value, so callers must check for null
  // before drawing.
  std::unique_ptr<app::GlRenderer> Renderer() const {
    app::GlRendererSettings settings;
    settings.gles = window_->IsGles();
    // Either 0 or 160 * 160 / 4 = 6400, a quarter of the window's 25600 pixels.
    settings.maxDrawnPixels = GetParam();
    settings.fonts = {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    settings.textureFolder = PLUGS_CONTENT_DIR "/textures";
    std::string error;
    auto renderer = app::GlRenderer::Create(settings, error);
    EXPECT_NE(renderer, nullptr) << error;
    return renderer;
  }

  // Boxes lit and shadowed, one vertex-lit, one see-through, soft and glowing dots and a
  // transition's cover: a little of every program.
  static engine::RenderFrame Frame() {
    engine::RenderFrame frame;
    frame.screenWidth = kSize;
    frame.screenHeight = kSize;
    engine::CameraView camera;
    camera.view = glm::lookAt(engine::Vec3(0, 8, -8), engine::Vec3(0), engine::Vec3(0, 1, 0));
    camera.projection = glm::perspective(0.8f, 1.0f, 0.3f, 100.0f);
    camera.pixelRect = {0, 0, float(kSize), float(kSize)};
    camera.backgroundColor = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    camera.position = engine::Vec3(0, 8, -8);
    frame.cameras.push_back(camera);
    // One mesh shared by all three boxes, which differ only in material and transform.
    const auto box =
        std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Box(engine::Vec3(1.0f)));
    auto plain = std::make_shared<engine::Material>();
    plain->SetColor(engine::Color(0.9f, 0.5f, 0.2f, 1.0f));
    auto vertexLit = std::make_shared<engine::Material>();
    vertexLit->shader = "VertexLit";
    auto seeThrough = std::make_shared<engine::Material>();
    // The alpha of 0.5 is what makes this box see-through; the plain one has 1.
    seeThrough->SetColor(engine::Color(0.2f, 0.9f, 0.4f, 0.5f));
    auto glowing = std::make_shared<engine::Material>();
    glowing->SetFloat("_Emission", 1.0f);
    frame.meshes.push_back({box, vertexLit, glm::scale(engine::Mat4(1.0f), {10.0f, 0.2f, 10.0f})});
    frame.meshes.push_back({box, plain, glm::translate(engine::Mat4(1.0f), {-1.5f, 1.0f, 0.0f})});
    frame.meshes.push_back(
        {box, seeThrough, glm::translate(engine::Mat4(1.0f), {1.5f, 1.0f, 0.0f})});
    frame.particles.push_back(
        {{{engine::Vec3(0.0f, 2.0f, 0.0f), 1.5f, engine::Color(1, 1, 0, 1)}}, nullptr, 0, 0});
    frame.particles.push_back(
        {{{engine::Vec3(0.0f, 1.0f, -2.0f), 1.5f, engine::Color(1, 0, 1, 1)}}, glowing, 0, 0});
    frame.screenEffects.push_back({0.2f, engine::Color(0, 0, 0, 1), 0});
    return frame;
  }

  // The window's pixels as the frame left them (nothing swapped: no presenter).
  static std::vector<std::uint8_t> WindowPixels() {
    // 160 * 160 pixels of four bytes each, 102400 in all.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
    // Framebuffer 0 is the window itself; drawing may have left another target bound, and the read
    // would then come from that one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Keeps rows tightly packed, so the buffer size holds whatever the row length.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }

  static inline app::GlWindow* window_ = nullptr;
};

TEST_P(GlRendererWarmUpTest, TheFirstFrameLooksTheSameWithOrWithoutAWarmUp) {
  const engine::RenderFrame frame = Frame();
  const auto cold = Renderer();
  ASSERT_NE(cold, nullptr);
  cold->DrawFrame(frame);
  const app::PngImage coldPicture = cold->ReadFrame();
  // Taken now because the second renderer draws over the same window.
  const std::vector<std::uint8_t> coldWindow = WindowPixels();

  const auto warmed = Renderer();
  ASSERT_NE(warmed, nullptr);
  warmed->WarmUp(kSize, kSize);
  warmed->DrawFrame(frame);
  EXPECT_EQ(warmed->ReadFrame().pixels, coldPicture.pixels);
  EXPECT_EQ(WindowPixels(), coldWindow);
  // Draws made while warming up must not be counted in the frame's statistics.
  EXPECT_EQ(warmed->Stats().meshes, cold->Stats().meshes);
}

TEST_P(GlRendererWarmUpTest, AWarmUpToldToStopAtOnceLeavesTheFrameAsItWas) {
  const engine::RenderFrame frame = Frame();
  const auto cold = Renderer();
  ASSERT_NE(cold, nullptr);
  cold->DrawFrame(frame);
  const auto stopped = Renderer();
  ASSERT_NE(stopped, nullptr);
  int asked = 0;
  // Answering true at the first question asks the warm-up to stop, leaving it partly done; the
  // frame drawn afterwards must still match the cold one.
  stopped->WarmUp(kSize, kSize, [&asked] {
    ++asked;
    return true;
  });
  EXPECT_GT(asked, 0) << "the warm-up asks between its steps";
  stopped->DrawFrame(frame);
  EXPECT_EQ(stopped->ReadFrame().pixels, cold->ReadFrame().pixels);
}

// Drawn at the window's size (smoothed into it), and drawn smaller and scaled up.
INSTANTIATE_TEST_SUITE_P(DrawnSizes, GlRendererWarmUpTest, ::testing::Values(0, kSize* kSize / 4));

}  // namespace
