/*
 * Draws hand-built frames into an offscreen window and judges the pixels read back. The engine,
 * the window and one renderer are made once for the suite; a typical test fills the frame that
 * Frame() gives, calls DrawFrame, then samples the result of ReadFrame through At. Tests that need
 * other settings, or counts that start at nought, make their own renderer on the same window.
 * Several draw one scene in two ways, such as over a kept backdrop and whole, and require the same
 * picture from both.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "app/gl/GlRenderer.h"
#include "app/platform/GlWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshPrimitives.h"

namespace {

// The numbers below are worked out for 200: At() has 20 pixels per unit written in, and interface
// rectangles are given in pixels around a middle at 100. Another size means changing those too.
constexpr int kSize = 200;

// Frames made by hand, drawn by the renderer on SDL's offscreen driver: a camera at z = -10
// looking along +Z with an orthographic view 10 units high, so world (x, y) maps straight to
// the picture (+X right, +Y up), 20 pixels per unit.
class GlRendererTest : public ::testing::Test {
 protected:
  // The order matters: the driver is chosen before the window opens, because SDL reads the
  // variable when its video starts, and the renderer comes last because it needs the open window,
  // whose IsGles() decides one of its settings.
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine_ = new engine::Engine();
    window_ = new app::GlWindow();
    app::GlWindowSettings settings;
    settings.width = kSize;
    settings.height = kSize;
    settings.resizable = false;
    std::string error;
    ASSERT_TRUE(window_->Open(settings, error)) << error;
    app::GlRendererSettings rendererSettings;
    rendererSettings.gles = window_->IsGles();
    // The faces are given: these checks are of drawing, not of finding fonts (FontLocatorTest).
    rendererSettings.fonts = {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    renderer_ = app::GlRenderer::Create(rendererSettings, error).release();
    ASSERT_NE(renderer_, nullptr) << error;
  }
  // The reverse of the order they were made in, so the renderer goes while its window still
  // exists. After a failed setup some pointers may be null, which delete accepts.
  static void TearDownTestSuite() {
    delete renderer_;
    delete window_;
    delete engine_;
  }

  static engine::RenderFrame Frame() {
    engine::RenderFrame frame;
    frame.screenWidth = kSize;
    frame.screenHeight = kSize;
    engine::CameraView camera;
    // The view matrix shifts the world by +10 along Z, as a camera at z = -10 sees it: a point at
    // world z = 0 lies 10 in front. With the planes at 0.3 and 100, world z from -9.7 to 90 is in
    // view. The position set below has to name the same place as this matrix.
    camera.view = glm::translate(engine::Mat4(1.0f), engine::Vec3(0, 0, 10));
    camera.projection = glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, 0.3f, 100.0f);
    camera.pixelRect = {0, 0, float(kSize), float(kSize)};
    camera.backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera.orthographic = true;
    camera.position = engine::Vec3(0, 0, -10);
    frame.cameras.push_back(camera);
    return frame;
  }
  // The drawn colour at world (x, y), picture rows running down.
  static engine::Color At(const app::PngImage& image, float x, float y) {
    // World -5 to 5 becomes 0 to 200, cut to a whole pixel, and y is turned over because row 0 is
    // the top. For (0, 2.5), px is 100 and py is 199 - 150 = 49. A coordinate of exactly 5 would
    // give column 200, one past the last, so samples have to stay below it.
    const int px = int((x + 5.0f) * 20.0f), py = kSize - 1 - int((y + 5.0f) * 20.0f);
    return engine::Color(image.At(px, py, 0), image.At(px, py, 1), image.At(px, py, 2), 255) /
           255.0f;
  }

  // Shared by the tests of this suite, so running counts and kept results live on from one test to
  // the next: compare a running count with its value earlier in the same test, not with zero.
  static inline engine::Engine* engine_ = nullptr;
  static inline app::GlWindow* window_ = nullptr;
  static inline app::GlRenderer* renderer_ = nullptr;
};

TEST_F(GlRendererTest, TextReadsUprightAndUnmirrored) {
  engine::RenderFrame frame = Frame();
  engine::TextDraw text;
  text.text = "L";
  text.characterSize = 6.0f;
  text.anchor = engine::TextAnchor::MiddleCenter;
  text.color = engine::Color(1.0f);
  frame.texts.push_back(text);
  renderer_->DrawFrame(frame);
  const app::PngImage image = renderer_->ReadFrame();
  // Find the glyph's box, then look at its corners: an L has ink bottom-left and top-left only.
  int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
  // The box starts inside out, from 200 to -1, so the first bright pixel sets all its sides. If
  // none is found the width comes out as -201, and the assertion below ends the test before the
  // corner samples can read outside the picture.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (image.At(x, y, 0) > 128) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  ASSERT_GT(x1 - x0, 10) << "the glyph is drawn";
  ASSERT_GT(y1 - y0, 10);
  // Rows run down, so y1 is the bottom and y0 the top. The samples sit two pixels inside the box
  // to keep off softened edges. An L mirrored left to right or turned upside down would have ink
  // at the top right, which the third check rules out.
  EXPECT_GT(image.At(x0 + 2, y1 - 2, 0), 128) << "ink at the bottom left";
  EXPECT_GT(image.At(x0 + 2, y0 + 2, 0), 128) << "ink at the top left";
  EXPECT_LT(image.At(x1 - 2, y0 + 2, 0), 64) << "no ink at the top right";
  EXPECT_GT(renderer_->Stats().glyphs, 0);
}

TEST_F(GlRendererTest, LinesHaveTheirWidthAndColourAndGlowWhenEmissive) {
  struct Case {
    const char* name;
    float emission;
  };
  for (const Case c : {Case{"plain", 0.0f}, Case{"powered", 2.0f}}) {
    SCOPED_TRACE(c.name);
    engine::RenderFrame frame = Frame();
    engine::LineDraw line;
    line.points = {engine::Vec3(-4, 0, 0), engine::Vec3(4, 0, 0)};
    line.startWidth = line.endWidth = 1.0f;
    line.colorGradient.SetKeys({{engine::Color(1, 0, 0, 1), 0.0f}}, {{1.0f, 0.0f}});
    auto material = std::make_shared<engine::Material>();
    material->SetFloat("_Emission", c.emission);
    line.material = material;
    frame.lines.push_back(line);
    renderer_->DrawFrame(frame);
    const app::PngImage image = renderer_->ReadFrame();
    const engine::Color core = At(image, 0.0f, 0.0f);
    EXPECT_GT(core.r, 0.8f) << "red along the middle";
    EXPECT_LT(At(image, 0.0f, 2.5f).r, 0.02f) << "nothing far off the line";
    // The line is 1 wide and ends 0.5 from its middle, so 0.9 is 0.4 units, or 8 pixels, beyond
    // the edge: near enough for a glow to reach and clear of the line itself.
    const float halo = At(image, 0.0f, 0.9f).r;
    if (c.emission > 0.0f)
      EXPECT_GT(halo, 0.05f) << "a powered cable glows beyond its width";
    else
      EXPECT_LT(halo, 0.02f) << "a plain cable stops at its width";
  }
}

TEST_F(GlRendererTest, MeshesFaceTheCameraAndSeeThroughOnesBlend) {
  engine::RenderFrame frame = Frame();
  const auto box =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Box(engine::Vec3(2.0f)));
  auto opaque = std::make_shared<engine::Material>();
  opaque->SetColor(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
  auto glass = std::make_shared<engine::Material>();
  glass->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  // The colour's alpha stays 1, so the see-through look comes from _Opacity alone. The boxes cover
  // x from -3.5 to -1.5 and from 1.5 to 3.5, so neither lies behind the other and the black
  // background is what shows through.
  glass->SetFloat("_Opacity", 0.5f);
  frame.meshes.push_back({box, opaque, glm::translate(engine::Mat4(1.0f), {-2.5f, 0, 0})});
  frame.meshes.push_back({box, glass, glm::translate(engine::Mat4(1.0f), {2.5f, 0, 0})});
  renderer_->DrawFrame(frame);
  const app::PngImage image = renderer_->ReadFrame();
  const engine::Color solid = At(image, -2.5f, 0.0f);
  EXPECT_GT(solid.b, 0.3f) << "the face towards the camera is drawn, lit";
  EXPECT_LT(solid.g, 0.2f);
  const engine::Color blended = At(image, 2.5f, 0.0f);
  EXPECT_GT(blended.g, 0.1f);
  EXPECT_LT(blended.g, 0.7f) << "half see-through over black";
  EXPECT_EQ(renderer_->Stats().meshes, 2);
}

TEST_F(GlRendererTest, MeshesWhollyOutsideTheViewAreNotDrawnAndOnesReachingInAre) {
  engine::RenderFrame frame = Frame();
  const auto box =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Box(engine::Vec3(2.0f)));
  auto material = std::make_shared<engine::Material>();
  material->SetColor(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
  // The view spans -5..5; each box is 2 wide.
  for (const engine::Vec3 at :
       {engine::Vec3(0, 0, 0), engine::Vec3(5.5f, 0, 0), engine::Vec3(0, -5.8f, 0),
        engine::Vec3(6.5f, 0, 0), engine::Vec3(0, 7.0f, 0), engine::Vec3(-30.0f, 2.0f, 0)})
    frame.meshes.push_back({box, material, glm::translate(engine::Mat4(1.0f), at)});
  // A box reaches 1 unit each way from its centre. The one at x = 5.5 spans 4.5 to 6.5 and the one
  // at y = -5.8 reaches up to -4.8, so both show a narrow strip, which the samples below hit. At x
  // = 6.5 the near side is at 5.5, already past the view's edge.
  renderer_->DrawFrame(frame);
  EXPECT_EQ(renderer_->Stats().meshes, 3) << "the three reaching into the view";
  const app::PngImage image = renderer_->ReadFrame();
  EXPECT_GT(At(image, 4.8f, 0.0f).b, 0.3f) << "the box straddling the right edge shows";
  EXPECT_GT(At(image, 0.0f, -4.9f).b, 0.3f) << "the box straddling the bottom edge shows";
}

TEST_F(GlRendererTest, VertexLitSurfacesLookLikeStandardOnes) {
  // The cheaper way of lighting, for wide flat surfaces, gives the same face
  // the same colour as lighting every pixel does.
  const auto box =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Box(engine::Vec3(2.0f)));
  auto standard = std::make_shared<engine::Material>();
  standard->SetColor(engine::Color(0.8f, 0.6f, 0.4f, 1.0f));
  // Copied from the first material, so colour and settings are equal and only the shader name, set
  // next, differs.
  auto vertexLit = std::make_shared<engine::Material>(*standard);
  vertexLit->shader = "VertexLit";
  engine::RenderFrame frame = Frame();
  frame.meshes.push_back({box, standard, glm::translate(engine::Mat4(1.0f), {-2.5f, 0, 0})});
  frame.meshes.push_back({box, vertexLit, glm::translate(engine::Mat4(1.0f), {2.5f, 0, 0})});
  renderer_->DrawFrame(frame);
  const app::PngImage image = renderer_->ReadFrame();
  const engine::Color a = At(image, -2.5f, 0.0f), b = At(image, 2.5f, 0.0f);
  EXPECT_GT(b.r, 0.3f) << "lit, not black";
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 0.1f) << c;
}

TEST_F(GlRendererTest, AVignetteDarkensAVertexLitSurfaceTowardTheCorners) {
  // A fine plane over the whole view, facing the camera, with and without the table's vignette.
  const auto plane =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Plane(engine::Vec2(1.0f), 24));
  // With glm the last call applies first: the plane is stretched by 12 along its own X and Z, then
  // turned by -90 degrees about X, which takes +Y to -Z, the side the camera is on. It then spans
  // -6 to 6, past the view's 5, so samples near the corners still hit it.
  const engine::Mat4 facing =
      glm::scale(glm::rotate(engine::Mat4(1.0f), glm::radians(-90.0f), engine::Vec3(1, 0, 0)),
                 engine::Vec3(12.0f, 1.0f, 12.0f));
  auto plain = std::make_shared<engine::Material>("VertexLit");
  plain->SetColor(engine::Color(0.8f, 0.6f, 0.4f, 1.0f));
  auto vignetted = std::make_shared<engine::Material>(*plain);
  vignetted->SetFloat("_Vignette", 0.3f);
  const auto draw = [&](const std::shared_ptr<engine::Material>& material) {
    engine::RenderFrame frame = Frame();
    frame.meshes.push_back({plane, material, facing});
    renderer_->DrawFrame(frame);
    return renderer_->ReadFrame();
  };
  const app::PngImage without = draw(plain), with = draw(vignetted);
  const auto luma = [](const engine::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  };
  // Dividing the vignetted brightness by the plain one cancels lighting and surface colour. What
  // is left is the vignette's own factor: nearly 1 in the middle, and between 0.6 and 0.8 at the
  // corners.
  const float centre = luma(At(with, 0, 0)) / luma(At(without, 0, 0));
  EXPECT_GT(luma(At(without, 0, 0)), 0.15f) << "the plane is drawn";
  EXPECT_GT(centre, 0.95f);
  for (const auto& [x, y] : {std::pair{-4.6f, -4.6f}, {4.6f, -4.6f}, {-4.6f, 4.6f}, {4.6f, 4.6f}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const float corner = luma(At(with, x, y)) / luma(At(without, x, y));
    EXPECT_LT(corner, 0.8f);
    EXPECT_GT(corner, 0.6f) << "soft, not black";
  }
}

TEST_F(GlRendererTest, TheShadowMapIsKeptUntilSomethingMoves) {
  const auto box =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Box(engine::Vec3(2.0f)));
  auto material = std::make_shared<engine::Material>();
  engine::RenderFrame frame = Frame();
  frame.meshes.push_back({box, material, engine::Mat4(1.0f)});
  frame.meshes.push_back({box, material, glm::translate(engine::Mat4(1.0f), {0, 0, 3.0f})});
  renderer_->DrawFrame(frame);
  const app::PngImage first = renderer_->ReadFrame();
  // The renderer is shared with other tests, so the count is taken here, after the first frame,
  // and only its growth is looked at.
  const int kept = renderer_->ShadowMapsReused();
  renderer_->DrawFrame(frame);
  EXPECT_EQ(renderer_->ShadowMapsReused(), kept + 1) << "nothing moved";
  const app::PngImage second = renderer_->ReadFrame();
  EXPECT_EQ(first.pixels, second.pixels) << "the kept map gives the same picture";
  // Only the matrix changes; mesh and material are the same objects, so the renderer has to notice
  // the move by the box's place. A count that stays where it was means the old map was not used
  // again.
  frame.meshes[0].localToWorld = glm::translate(engine::Mat4(1.0f), {1.0f, 0, 0});
  renderer_->DrawFrame(frame);
  EXPECT_EQ(renderer_->ShadowMapsReused(), kept + 1) << "a box moved: the map is drawn again";
}

TEST_F(GlRendererTest, WhatHoldsStillIsKeptAsABackdropUntilItChanges) {
  // A renderer of its own: its counts start at nought, and its sun can move behind the
  // camera so a box casts onto a vertex-lit wall behind it. A second box turns every
  // frame, as a fan's blades do, and is drawn over the backdrop each time.
  app::GlRendererSettings settings;
  settings.gles = window_->IsGles();
  settings.fonts = {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  std::string error;
  const std::unique_ptr<app::GlRenderer> renderer = app::GlRenderer::Create(settings, error);
  ASSERT_NE(renderer, nullptr) << error;
  if (renderer->Samples() > 0) GTEST_SKIP() << "only the software renderer keeps a backdrop";
  // The light comes from the upper right on the camera's side. The box at z = 0 is 3 in front of
  // the wall, so its shadow shifts by 3 times (-0.3, -0.4), to about (-0.9, -1.2), where the box
  // itself does not hide it.
  renderer->Lighting().towardLight = glm::normalize(engine::Vec3(0.3f, 0.4f, -1.0f));
  const auto wall =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Plane(engine::Vec2(1.0f), 24));
  const auto box =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Box(engine::Vec3(1.0f)));
  auto wallMaterial = std::make_shared<engine::Material>("VertexLit");
  wallMaterial->SetColor(engine::Color(0.8f, 0.6f, 0.4f, 1.0f));
  auto boxMaterial = std::make_shared<engine::Material>();
  // Like a fan's blades, the turning box keeps out of the shadow map.
  auto turningMaterial = std::make_shared<engine::Material>();
  turningMaterial->SetFloat("_CastShadows", 0.0f);
  engine::RenderFrame frame = Frame();
  frame.meshes.push_back({wall, wallMaterial,
                          glm::scale(glm::rotate(glm::translate(engine::Mat4(1.0f), {0, 0, 3.0f}),
                                                 glm::radians(-90.0f), engine::Vec3(1, 0, 0)),
                                     engine::Vec3(12.0f, 1.0f, 12.0f))});
  frame.meshes.push_back({box, boxMaterial, engine::Mat4(1.0f)});
  frame.meshes.push_back({box, turningMaterial, engine::Mat4(1.0f)});
  const auto luma = [](const engine::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  };
  // The first box's shadow falls down and to the left of it on the wall; the turning
  // box, at (3, -3), reaches (3.62, -3) only when turned by 45 degrees.
  const engine::Vec2 shade(-1.0f, -1.3f), sunny(3.0f, 3.0f), corner(3.62f, -3.0f);
  const auto shaded = [&](const app::PngImage& image) {
    return luma(At(image, shade.x, shade.y)) < 0.8f * luma(At(image, sunny.x, sunny.y));
  };
  int frames = 0;
  const auto draw = [&] {
    // Odd frames are upright and even ones turned, so the pictures compared bit by bit below,
    // frames 2 and 4, have the box at the same angle.
    const float turn = (++frames % 2 == 0) ? 45.0f : 0.0f;
    frame.meshes[2].localToWorld = glm::rotate(glm::translate(engine::Mat4(1.0f), {3.0f, -3.0f, 0}),
                                               glm::radians(turn), engine::Vec3(0, 0, 1));
    renderer->DrawFrame(frame);
    const app::PngImage image = renderer->ReadFrame();
    const engine::Color at = At(image, corner.x, corner.y);
    // The weakest channel tells the box from the wall behind it, whose colour has a low one: blue
    // at 0.4 or, after the later change, red at 0.2. As this check sits inside the lambda, it runs
    // for every frame the test draws.
    EXPECT_EQ(std::min({at.r, at.g, at.b}) > 0.6f, turn > 0.0f)
        << "frame " << frames << ": the turning box as it is";
    return image;
  };

  draw();
  const app::PngImage drawn = draw();
  EXPECT_EQ(renderer->BackdropsDrawn(), 0) << "the first frames draw everything themselves";
  draw();
  EXPECT_EQ(renderer->BackdropsDrawn(), 1) << "once they hold still, the backdrop is drawn";
  const app::PngImage kept = draw();
  EXPECT_EQ(renderer->BackdropsDrawn(), 1) << "and then kept";
  EXPECT_TRUE(shaded(kept)) << "the shadow shows";
  EXPECT_EQ(kept.pixels, drawn.pixels) << "the backdrop gives the picture drawing gives";

  // From (1, 1) the shadow reaches left only to about -0.55, so the old spot at (-1, -1.3) must be
  // lit from the first frame on. Three frames are drawn because two renewals are expected: one as
  // the box leaves the backdrop and one as it returns after holding still.
  frame.meshes[1].localToWorld = glm::translate(engine::Mat4(1.0f), {1.0f, 1.0f, 0});
  EXPECT_FALSE(shaded(draw())) << "the old shadow is gone";
  EXPECT_FALSE(shaded(draw()));
  EXPECT_FALSE(shaded(draw()));
  EXPECT_EQ(renderer->BackdropsDrawn(), 1) << "a box moved: only where it and its shadow were";
  EXPECT_EQ(renderer->BackdropsRenewed(), 2) << "as it left the backdrop, and came back";

  // A material changed in place is a change too.
  wallMaterial->SetColor(engine::Color(0.2f, 0.6f, 0.9f, 1.0f));
  // The material is the same object as before, so its pointer tells nothing and its values have to
  // be compared. The first of these frames must already show the new colour, while the count of
  // whole backdrops grows by only one over all three.
  for (int i = 0; i < 3; ++i) {
    const engine::Color wallNow = At(draw(), sunny.x, sunny.y);
    EXPECT_GT(wallNow.b, wallNow.r + 0.2f) << "the wall in its new colour";
  }
  EXPECT_EQ(renderer->BackdropsDrawn(), 2) << "the whole wall changed: drawn whole once more";
}

TEST_F(GlRendererTest, ABoxDraggedAcrossTheBackdropLooksAsDrawingEverything) {
  // Two renderers of their own, one keeping a backdrop and one drawing every frame
  // whole, see a box slide across a textured table among boxes that hold still,
  // its shadow crossing theirs; a turning box keeps out of the shadow map.
  app::GlRendererSettings settings;
  settings.gles = window_->IsGles();
  settings.fonts = {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  std::string error;
  const std::unique_ptr<app::GlRenderer> kept = app::GlRenderer::Create(settings, error);
  ASSERT_NE(kept, nullptr) << error;
  // Only this switch differs between the two renderers, so a difference in the pictures can come
  // from the backdrop alone.
  settings.keepBackdrop = false;
  const std::unique_ptr<app::GlRenderer> whole = app::GlRenderer::Create(settings, error);
  ASSERT_NE(whole, nullptr) << error;
  if (kept->Samples() > 0) GTEST_SKIP() << "only the software renderer keeps a backdrop";
  for (app::GlRenderer* r : {kept.get(), whole.get()})
    r->Lighting().towardLight = glm::normalize(engine::Vec3(0.3f, 0.4f, -1.0f));
  const auto table =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Plane(engine::Vec2(1.0f), 24));
  const auto box =
      std::shared_ptr<const engine::Mesh>(engine::MeshPrimitives::Box(engine::Vec3(1.0f)));
  auto tableMaterial = std::make_shared<engine::Material>();
  tableMaterial->SetColor(engine::Color(0.8f, 0.6f, 0.4f, 1.0f));
  auto boxMaterial = std::make_shared<engine::Material>();
  auto litMaterial = std::make_shared<engine::Material>("VertexLit");
  auto turningMaterial = std::make_shared<engine::Material>();
  turningMaterial->SetFloat("_CastShadows", 0.0f);
  const auto at = [](float x, float y, float z = 0.0f) {
    return glm::translate(engine::Mat4(1.0f), {x, y, z});
  };
  engine::RenderFrame frame = Frame();
  frame.meshes.push_back(
      {table, tableMaterial,
       glm::scale(glm::rotate(at(0, 0, 3.0f), glm::radians(-90.0f), engine::Vec3(1, 0, 0)),
                  engine::Vec3(12.0f, 1.0f, 12.0f))});
  frame.meshes.push_back({box, boxMaterial, at(-1.5f, 0.5f)});
  frame.meshes.push_back({box, litMaterial, at(1.5f, -0.5f, 1.0f)});
  frame.meshes.push_back({box, turningMaterial, at(3.0f, 3.0f)});
  frame.meshes.push_back({box, boxMaterial, at(-4.0f, -2.0f)});  // the dragged one
  const auto luma = [](const engine::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  };
  bool shadowSeen = false;
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    // Still for the first frames (the backdrop is made), then dragged a step a
    // frame, with a pause on the way and a last step across the held boxes.
    const float step = i < 4 ? 0.0f : static_cast<float>(std::min(i, 14) - 4 + (i > 18 ? 3 : 0));
    const engine::Vec3 place(-4.0f + 0.55f * step, -2.0f + 0.3f * step, 0.0f);
    frame.meshes[4].localToWorld = at(place.x, place.y, place.z);
    // Turns by 20 degrees a frame even while the dragged box rests, so the backdrop is tested with
    // something moving over it throughout.
    frame.meshes[3].localToWorld =
        glm::rotate(at(3.0f, 3.0f), glm::radians(20.0f * i), engine::Vec3(0, 0, 1));
    kept->DrawFrame(frame);
    const app::PngImage withBackdrop = kept->ReadFrame();
    whole->DrawFrame(frame);
    const app::PngImage drawn = whole->ReadFrame();
    // The first frame that differs ends the test, and the trace set above names it.
    ASSERT_EQ(withBackdrop.pixels, drawn.pixels) << "the same picture to the bit";
    // The dragged box's shadow falls down and to the left of it on the table.
    const float shade = luma(At(drawn, place.x - 1.1f, place.y - 1.4f));
    const float sunny = luma(At(drawn, 4.0f, -4.0f));
    shadowSeen = shadowSeen || shade < 0.8f * sunny;
  }
  EXPECT_TRUE(shadowSeen) << "the dragged box casts a shadow";
  EXPECT_EQ(whole->BackdropsDrawn() + whole->BackdropsRenewed(), 0);
  EXPECT_EQ(kept->BackdropsDrawn(), 1) << "made once, while all held still";
  // The box changes place on each of frames 5 to 14 and once more on frame 19, so at least ten
  // renewals are due.
  EXPECT_GE(kept->BackdropsRenewed(), 10) << "renewed where the box moved";
}

TEST_F(GlRendererTest, ParticlesAreSoftDotsInTheirColour) {
  engine::RenderFrame frame = Frame();
  engine::ParticleDraw system;
  // Size 4 is the side of the square that holds the dot, from -2 to 2. The sample at (1.9, 1.9) is
  // inside that square but about 2.7 from its centre, beyond a circle of radius 2, so it tells a
  // round dot from a filled square.
  system.particles.push_back({engine::Vec3(0.0f), 4.0f, engine::Color(1, 1, 0, 1)});
  frame.particles.push_back(system);
  renderer_->DrawFrame(frame);
  const app::PngImage image = renderer_->ReadFrame();
  const engine::Color middle = At(image, 0.0f, 0.0f);
  EXPECT_GT(middle.r, 0.8f);
  EXPECT_GT(middle.g, 0.8f);
  EXPECT_LT(middle.b, 0.1f);
  EXPECT_LT(At(image, 1.9f, 1.9f).r, 0.05f) << "the square's corners stay clear";
}

TEST_F(GlRendererTest, CulledLayersAndOtherViewportsStayEmpty) {
  engine::RenderFrame frame = Frame();
  // Bit 3 is cleared and the others stay set, so the camera leaves out layer 3 alone. The white
  // dot below is on that layer and covers the middle; if it were drawn, the sample would not show
  // the background's colour.
  frame.cameras[0].cullingMask = ~(1 << 3);
  frame.cameras[0].backgroundColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
  engine::ParticleDraw hidden;
  hidden.layer = 3;
  hidden.particles.push_back({engine::Vec3(0.0f), 4.0f, engine::Color(1.0f)});
  frame.particles.push_back(hidden);
  renderer_->DrawFrame(frame);
  const engine::Color middle = At(renderer_->ReadFrame(), 0.0f, 0.0f);
  EXPECT_NEAR(middle.r, 0.2f, 0.01f);
  EXPECT_NEAR(middle.b, 0.6f, 0.01f);
}

TEST_F(GlRendererTest, CapturesThePictureOrSaysWhyNot) {
  renderer_->DrawFrame(Frame());
  const std::string path = ::testing::TempDir() + "plugs-capture.png";
  const engine::CaptureResult ok = renderer_->Capture(path);
  EXPECT_TRUE(ok.written) << ok.error;
  app::PngImage back;
  std::string error;
  // Loading the file again checks that it holds a readable picture, not just that writing was
  // reported as done.
  ASSERT_TRUE(app::PngImage::Load(path, back, error)) << error;
  EXPECT_EQ(back.width, kSize);
  const engine::CaptureResult bad = renderer_->Capture("/nonexistent-folder/x.png");
  EXPECT_FALSE(bad.written);
  EXPECT_NE(bad.error.find("/nonexistent-folder/x.png"), std::string::npos) << bad.error;
}

// The transition closes over the whole picture like an iris: open in the
// middle while it runs, the corners covered first, nothing of the scene left
// at the end, and its colour's own alpha kept.
TEST_F(GlRendererTest, ScreenTransitionsCloseOverEverything) {
  struct Case {
    const char* name;
    float factor;
    float alpha;
    bool middleCovered;
    bool cornerCovered;
  };
  for (const Case c :
       {Case{"not started", 0.0f, 1.0f, false, false}, Case{"half way", 0.5f, 1.0f, false, true},
        Case{"closed", 1.0f, 1.0f, true, true},
        Case{"closed, half see-through", 1.0f, 0.5f, true, true}}) {
    SCOPED_TRACE(c.name);
    engine::RenderFrame frame = Frame();
    frame.cameras[0].backgroundColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    // An overlay image over the scene, which the transition must cover too.
    engine::CanvasDraw canvas;
    // The canvas does not hold its graphics: it names a run of frame.graphics by first index and
    // count, so the image pushed below has to be at index 0.
    canvas.firstGraphic = 0;
    canvas.graphicCount = 1;
    frame.canvases.push_back(canvas);
    engine::UiGraphicDraw image;
    image.corners = {engine::Vec3(80, 80, 0), engine::Vec3(80, 120, 0), engine::Vec3(120, 120, 0),
                     engine::Vec3(120, 80, 0)};
    image.screenRect = {80, 80, 40, 40};
    image.size = {40, 40};
    image.color = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    frame.graphics.push_back(image);
    if (c.factor > 0.0f)
      frame.screenEffects.push_back({c.factor, engine::Color(1.0f, 0.0f, 0.0f, c.alpha), 0});
    renderer_->DrawFrame(frame);
    const app::PngImage picture = renderer_->ReadFrame();
    // The red is laid over what was there by its alpha, so a covered pixel keeps 1 - alpha of the
    // old colour. Closed at alpha 0.5, the middle reads 0.5 red and 0.5 green, and the corner 0.5
    // red and 0.5 blue; at alpha 1 nothing of the scene is left.
    const float red = c.alpha;
    const engine::Color middle = At(picture, 0.0f, 0.0f);
    const engine::Color corner = At(picture, -4.9f, 4.9f);
    EXPECT_NEAR(middle.r, c.middleCovered ? red : 0.0f, 0.03f);
    EXPECT_NEAR(middle.g, c.middleCovered ? 1.0f - red : 1.0f, 0.03f) << "the overlay image";
    EXPECT_NEAR(corner.r, c.cornerCovered ? red : 0.0f, 0.03f);
    EXPECT_NEAR(corner.b, c.cornerCovered ? 1.0f - red : 1.0f, 0.03f) << "the background";
    EXPECT_EQ(renderer_->Stats().screenEffects, c.factor > 0.0f ? 1 : 0);
  }
}

// A window larger than the renderer may draw gets the picture drawn smaller
// and scaled up: things stay where the cameras put them, and captures come
// at the window's size.
TEST_F(GlRendererTest, ALargeWindowIsDrawnSmallerAndScaledUp) {
  app::GlRendererSettings settings;
  settings.gles = window_->IsGles();
  // A quarter of the window's 40000 pixels is 10000, enough for a picture of 100 by 100, half as
  // wide and half as high.
  settings.maxDrawnPixels = kSize * kSize / 4;
  std::string error;
  const std::unique_ptr<app::GlRenderer> small = app::GlRenderer::Create(settings, error);
  ASSERT_NE(small, nullptr) << error;
  engine::RenderFrame frame = Frame();
  // The dot spans 0.5 to 3.5 both ways, clear of the picture's middle, and it alone brings green,
  // as the background is black and the transition red. So green shows where the dot landed, and
  // (2, -2) would be green if the picture came out upside down.
  frame.particles.push_back(
      {{{engine::Vec3(2.0f, 2.0f, 0.0f), 3.0f, engine::Color(1, 1, 0, 1)}}, nullptr, 0, 0});
  frame.screenEffects.push_back({0.5f, engine::Color(1, 0, 0, 1), 0});
  small->DrawFrame(frame);
  const app::PngImage image = small->ReadFrame();
  ASSERT_EQ(image.width, kSize);
  ASSERT_EQ(image.height, kSize);
  const engine::Color dot = At(image, 2.0f, 2.0f);
  EXPECT_GT(dot.g, 0.8f) << "the particle where the camera puts it";
  EXPECT_LT(At(image, 2.0f, -2.0f).g, 0.05f) << "and not mirrored";
  EXPECT_GT(At(image, -4.9f, -4.9f).r, 0.9f) << "the transition's cover reaches the corners";
  EXPECT_LT(At(image, 0.0f, 0.0f).r, 0.05f) << "and leaves the middle open";
}

// The software rasteriser is told apart by name, for its cheaper edge smoothing.
TEST(GlRendererNameTest, KnowsTheSoftwareRasterizers) {
  // Needs only a string and no window, hence a plain TEST outside the fixture. The rasteriser's
  // name may stand among other words, as in the first and third of these.
  EXPECT_TRUE(app::GlRenderer::IsSoftwareRasterizer("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(app::GlRenderer::IsSoftwareRasterizer("softpipe"));
  EXPECT_TRUE(app::GlRenderer::IsSoftwareRasterizer("Mesa X11 swrast"));
  EXPECT_FALSE(app::GlRenderer::IsSoftwareRasterizer("AMD Radeon RX 6600 (radeonsi, navi23)"));
  EXPECT_FALSE(app::GlRenderer::IsSoftwareRasterizer(""));
}

// Multisampled or smoothed, drawn at the window's size or smaller and scaled
// up: the same picture comes to the window and to captures, its edges softened.
TEST_F(GlRendererTest, EveryWayToTheWindowGivesThePicture) {
  const struct {
    const char* name;
    int samples;
    int maxDrawnPixels;
  } cases[] = {
      {"4x, the window's size", 4, 0},
      {"4x, scaled up", 4, kSize * kSize / 4},
      {"smoothed, the window's size", 0, 0},
      {"smoothed, scaled up", 0, kSize * kSize / 4},
  };
  // 0 samples asks for smoothing in place of multisampling, and 0 pixels sets no limit on the
  // drawn size; the cases pair both values of each.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::GlRendererSettings settings;
    settings.gles = window_->IsGles();
    settings.samples = c.samples;
    settings.maxDrawnPixels = c.maxDrawnPixels;
    std::string error;
    const std::unique_ptr<app::GlRenderer> renderer = app::GlRenderer::Create(settings, error);
    ASSERT_NE(renderer, nullptr) << error;
    engine::RenderFrame frame = Frame();
    // A white square turned 30 degrees on black: its slanted edges need softening.
    engine::MeshDraw square;
    square.mesh = engine::MeshPrimitives::Box(engine::Vec3(4.0f, 4.0f, 0.1f));
    auto white = std::make_shared<engine::Material>("Unlit");
    white->SetFloat("_Emission", 1.0f);
    square.material = white;
    square.localToWorld =
        glm::rotate(engine::Mat4(1.0f), glm::radians(30.0f), engine::Vec3(0, 0, 1));
    frame.meshes.push_back(square);
    renderer->DrawFrame(frame);
    // Without this check, a renderer that fell back to the other kind of smoothing could still
    // pass on its picture.
    EXPECT_EQ(renderer->Samples(), c.samples);
    const app::PngImage image = renderer->ReadFrame();
    ASSERT_EQ(image.width, kSize);
    EXPECT_GT(At(image, 0.0f, 0.0f).g, 0.9f) << "the square's middle";
    EXPECT_LT(At(image, 4.5f, 4.5f).g, 0.05f) << "the background";
    // Along a slanted edge some pixels are neither the square nor the background.
    int between = 0;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        // The square is near 255 and the background near 0, so a value between 40 and 215 belongs
        // to a softened edge. The outline is 16 units, or 320 pixels, long, so asking for more
        // than 40 such pixels leaves plenty of room, while hard edges would give none.
        const int g = image.At(x, y, 1);
        if (g > 40 && g < 215) ++between;
      }
    EXPECT_GT(between, 40) << "the edges are softened";
  }
}

// Asked to skip unchanged frames, the renderer presents a frame only when it
// looks different from the one on screen, or when a redraw is asked for.
TEST_F(GlRendererTest, AFrameLikeTheOneShownIsNotPresented) {
  app::GlRendererSettings settings;
  settings.gles = window_->IsGles();
  settings.skipUnchanged = true;
  std::string error;
  const std::unique_ptr<app::GlRenderer> renderer = app::GlRenderer::Create(settings, error);
  ASSERT_NE(renderer, nullptr) << error;
  int presented = 0;
  renderer->SetPresenter([&presented] { ++presented; });
  engine::RenderFrame frame = Frame();
  frame.particles.push_back(
      {{{engine::Vec3(0.0f), 2.0f, engine::Color(1, 1, 0, 1)}}, nullptr, 0, 0});
  const auto draw = [&] {
    renderer->DrawFrame(frame);
    return renderer->LastFramePresented();
  };
  EXPECT_TRUE(draw()) << "the first frame";
  EXPECT_FALSE(draw()) << "the same again";
  frame.particles[0].particles[0].position.x = 1.0f;
  EXPECT_TRUE(draw()) << "the particle moved";
  EXPECT_FALSE(draw());
  renderer->RequestRedraw();
  EXPECT_TRUE(draw()) << "a redraw asked for";
  frame.particles[0].particles[0].color.r = 0.5f;
  renderer->NoteInput();
  EXPECT_TRUE(draw()) << "a colour change just after input";
  // The frames presented are the first one, the move, the redraw and the colour change; the two
  // skipped are the repeats in between.
  EXPECT_EQ(presented, 4);
  EXPECT_EQ(renderer->FramesSkipped(), 2);
  // A capture of a skipped frame is the picture on screen.
  EXPECT_LT(At(renderer->ReadFrame(), 1.0f, 0.0f).r, 0.6f);
}

// When only an interface picture changed (a blinking sign), only its box is
// drawn again; the picture is the one a whole redraw gives.
TEST_F(GlRendererTest, ABlinkingSignIsDrawnAloneAndLooksAsIfAllWere) {
  for (const int maxDrawnPixels : {0, kSize * kSize / 4}) {
    SCOPED_TRACE(maxDrawnPixels ? "drawn smaller, scaled up" : "drawn at the window's size");
    app::GlRendererSettings settings;
    settings.gles = window_->IsGles();
    settings.skipUnchanged = true;
    settings.samples = 0;
    settings.maxDrawnPixels = maxDrawnPixels;
    std::string error;
    const std::unique_ptr<app::GlRenderer> partly = app::GlRenderer::Create(settings, error);
    ASSERT_NE(partly, nullptr) << error;
    settings.skipUnchanged = false;
    const std::unique_ptr<app::GlRenderer> whole = app::GlRenderer::Create(settings, error);
    ASSERT_NE(whole, nullptr) << error;
    engine::RenderFrame frame = Frame();
    frame.particles.push_back(
        {{{engine::Vec3(-2.0f, -2.0f, 0.0f), 3.0f, engine::Color(1, 1, 0, 1)}}, nullptr, 0, 0});
    frame.canvases.push_back({engine::CanvasDrawMode::ScreenSpaceOverlay, 0, -1, 100.0f, 0, 0, 1});
    engine::UiGraphicDraw sign;
    sign.corners = {engine::Vec3(120, 120, 0), engine::Vec3(120, 160, 0), engine::Vec3(160, 160, 0),
                    engine::Vec3(160, 120, 0)};
    // This has to match the corners above, since it tells which part of the screen to draw again.
    // Pixels 120 to 160 are world 1 to 3, so the sample at (2, 2) hits the sign's middle.
    sign.screenRect = {120, 120, 40, 40};
    sign.size = {40, 40};
    sign.color = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    frame.graphics.push_back(sign);
    partly->DrawFrame(frame);
    // The new colour is see-through, so what lay under the old sign has to be restored before the
    // new one is drawn. Over black, green comes to 0.3 x 0.6 = 0.18; blended onto the old sign it
    // would be 0.18 + 0.4 = 0.58, and the comparison below would fail.
    frame.graphics[0].color = engine::Color(0.0f, 0.3f, 1.0f, 0.6f);
    partly->NoteInput();
    partly->DrawFrame(frame);
    ASSERT_TRUE(partly->LastFramePresented());
    EXPECT_EQ(partly->PartialFrames(), 1);
    whole->DrawFrame(frame);
    const app::PngImage a = partly->ReadFrame(), b = whole->ReadFrame();
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    // A channel may be off by up to 2 steps of 255, which leaves room for rounding; a larger
    // difference anywhere in the picture counts.
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
      if (std::abs(a.pixels[i] - b.pixels[i]) > 2) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(At(a, 2.0f, 2.0f).b, 0.5f) << "the sign in its new colour";
    EXPECT_GT(At(a, -2.0f, -2.0f).g, 0.8f) << "the scene outside its box kept";
  }
}

}  // namespace
