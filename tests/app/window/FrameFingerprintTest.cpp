/*
 * Checks how far one frame's fingerprint is from another's: Against answers None, Slight or
 * Visible, and ChangedArea gives the part of the screen that differs when only interface pictures
 * do. Sample builds a frame, Of takes its fingerprint, and a test changes something and compares
 * the two. Nothing is drawn, so no window is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/gl/FrameFingerprint.h"
#include "engine/render/MeshPrimitives.h"

namespace {

using Change = std::function<void(engine::RenderFrame&, engine::Material&)>;

// A small frame of every kind of record, its mesh and material shared as a scene shares them.
engine::RenderFrame Sample(const std::shared_ptr<engine::Material>& material) {
  // Made once and shared, so two samples given the same material hold the very same objects and
  // differ only in what a case changes.
  static const std::shared_ptr<engine::Mesh> mesh = engine::MeshPrimitives::Box();
  engine::RenderFrame frame;
  frame.screenWidth = 540;
  frame.screenHeight = 960;
  engine::CameraView camera;
  camera.pixelRect = {0, 0, 540, 960};
  frame.cameras.push_back(camera);
  frame.meshes.push_back({mesh, material, engine::Mat4(1.0f), 0, 0});
  engine::LineDraw line;
  line.points = {engine::Vec3(0.0f), engine::Vec3(1.0f)};
  line.material = material;
  frame.lines.push_back(line);
  frame.particles.push_back({{{engine::Vec3(0.0f), 0.2f, engine::Color(1.0f)}}, material, 0, 0});
  engine::TextDraw text;
  text.text = "12";
  frame.texts.push_back(text);
  frame.canvases.push_back({engine::CanvasDrawMode::ScreenSpaceOverlay, 0, -1, 100.0f, 0, 0, 1});
  engine::UiGraphicDraw label;
  label.kind = engine::UiGraphicKind::Text;
  label.text = "Level 3";
  label.corners = {engine::Vec3(10, 10, 0), engine::Vec3(10, 50, 0), engine::Vec3(90, 50, 0),
                   engine::Vec3(90, 10, 0)};
  frame.graphics.push_back(label);
  frame.screenEffects.push_back({0.5f, engine::Color(0, 0, 0, 1), 0});
  return frame;
}

// The default size is the sample's own screen, so callers that leave it out compare contents and
// not sizes. The fingerprint must need nothing of the frame afterwards, as some callers pass a
// temporary.
app::FrameFingerprint Of(const engine::RenderFrame& frame, int width = 540, int height = 960) {
  app::FrameFingerprint fingerprint;
  fingerprint.Take(frame, width, height);
  return fingerprint;
}

using app::FrameChange;

// Whatever comes or goes or moves a pixel is a visible change; a colour
// changing (a fade, a blink) or a move of less than a pixel is slight; less
// than a step is none.
TEST(FrameFingerprintTest, TellsHowFarAFrameIsFromTheOneShown) {
  // Taken from the class, so the mesh cases follow the step if it is retuned: a tenth of it is no
  // change and a whole one is slight, provided it stays under the 0.05 units that must count as
  // visible.
  constexpr float kWorld = app::FrameFingerprint::kWorldStep;
  const struct {
    const char* name;
    Change change;
    FrameChange expected;
  } cases[] = {
      {"nothing", [](engine::RenderFrame&, engine::Material&) {}, FrameChange::None},
      {"a mesh moves a tenth of a step",
       [](engine::RenderFrame& f, engine::Material&) {
         f.meshes[0].localToWorld[3].x += 0.1f * kWorld;
       },
       FrameChange::None},
      {"a mesh moves a step",
       [](engine::RenderFrame& f, engine::Material&) { f.meshes[0].localToWorld[3].x += kWorld; },
       FrameChange::Slight},
      {"a mesh moves a twentieth of a unit",
       [](engine::RenderFrame& f, engine::Material&) { f.meshes[0].localToWorld[3].x += 0.05f; },
       FrameChange::Visible},
      {"the material fades by a 255th, changed in place",
       [](engine::RenderFrame&, engine::Material& m) {
         m.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f - 1.0f / 255.0f));
       },
       FrameChange::Slight},
      {"the material fades by a tenth",
       [](engine::RenderFrame&, engine::Material& m) {
         m.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
       },
       FrameChange::Slight},
      {"the material's glow changes by less than a step",
       [](engine::RenderFrame&, engine::Material& m) {
         // The loop below sets _Emission to 0.5 first, so this is a fifth of a colour step away
         // from it.
         m.SetFloat("_Emission", 0.5f + 0.2f * app::FrameFingerprint::kColorStep);
       },
       FrameChange::None},
      {"the material gets a texture",
       [](engine::RenderFrame&, engine::Material& m) { m.SetMainTexture("Coin"); },
       FrameChange::Visible},
      {"the camera turns",
       [](engine::RenderFrame& f, engine::Material&) { f.cameras[0].view[0].y += 0.01f; },
       FrameChange::Visible},
      {"the background colour",
       [](engine::RenderFrame& f, engine::Material&) { f.cameras[0].backgroundColor.g = 0.5f; },
       FrameChange::Slight},
      {"a cable's end moves",
       [](engine::RenderFrame& f, engine::Material&) { f.lines[0].points[1].z += 0.01f; },
       FrameChange::Visible},
      {"a particle moves",
       [](engine::RenderFrame& f, engine::Material&) {
         f.particles[0].particles[0].position.y += 0.01f;
       },
       FrameChange::Visible},
      {"a particle is born",
       [](engine::RenderFrame& f, engine::Material&) {
         f.particles[0].particles.push_back(f.particles[0].particles[0]);
       },
       FrameChange::Visible},
      {"3D text changes", [](engine::RenderFrame& f, engine::Material&) { f.texts[0].text = "13"; },
       FrameChange::Visible},
      {"a label's text changes",
       [](engine::RenderFrame& f, engine::Material&) { f.graphics[0].text = "Level 4"; },
       FrameChange::Visible},
      {"a label slides a hundredth of a pixel",
       [](engine::RenderFrame& f, engine::Material&) {
         // The corners move together, so the label slides without changing shape. Adding 0.01, 0.5
         // and 2 pixels in this case and the next two must give none, slight and visible.
         for (auto& c : f.graphics[0].corners) c.x += 0.01f;
       },
       FrameChange::None},
      {"a label slides half a pixel",
       [](engine::RenderFrame& f, engine::Material&) {
         for (auto& c : f.graphics[0].corners) c.x += 0.5f;
       },
       FrameChange::Slight},
      {"a label slides two pixels",
       [](engine::RenderFrame& f, engine::Material&) {
         for (auto& c : f.graphics[0].corners) c.x += 2.0f;
       },
       FrameChange::Visible},
      {"the transition closes a five-hundredth further",
       [](engine::RenderFrame& f, engine::Material&) { f.screenEffects[0].factor = 0.502f; },
       FrameChange::Slight},
      {"the transition closes a tenth further",
       [](engine::RenderFrame& f, engine::Material&) { f.screenEffects[0].factor = 0.6f; },
       FrameChange::Visible},
      {"a mesh leaves", [](engine::RenderFrame& f, engine::Material&) { f.meshes.clear(); },
       FrameChange::Visible},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetFloat("_Emission", 0.5f);
    material->SetColor(engine::Color(1.0f));
    // The shown frame's fingerprint has to be taken before the change. Both frames share one
    // material and some cases alter it in place, so the fingerprint must have kept its values:
    // with only the pointer it would find the new colour on both sides and report no change.
    const app::FrameFingerprint shown = Of(Sample(material));
    engine::RenderFrame frame = Sample(material);
    c.change(frame, *material);
    EXPECT_EQ(Of(frame).Against(shown), c.expected);
  }
}

TEST(FrameFingerprintTest, AnotherDrawnSizeOrNoFrameShownIsAVisibleChange) {
  const engine::RenderFrame frame = Sample(std::make_shared<engine::Material>("Standard"));
  // The same frame at two sizes of the same shape, 540 x 960 and 360 x 640, so the size alone
  // makes the difference. The fingerprint in the next check never took a frame and stands for
  // nothing shown yet.
  EXPECT_EQ(Of(frame, 540, 960).Against(Of(frame, 360, 640)), FrameChange::Visible);
  EXPECT_EQ(Of(frame).Against(app::FrameFingerprint()), FrameChange::Visible);
}

// A change to interface pictures alone has a place on the screen, their box
// in both frames; anything else changing means the whole picture.
TEST(FrameFingerprintTest, OnlyInterfaceChangesHaveAnArea) {
  auto material = std::make_shared<engine::Material>("Standard");
  const engine::RenderFrame before = Sample(material);
  const app::FrameFingerprint shown = Of(before);
  EXPECT_FALSE(Of(before).ChangedArea(shown)) << "nothing changed";

  engine::RenderFrame faded = before;
  faded.graphics[0].color.a = 0.5f;
  faded.graphics[0].screenRect = {10, 10, 80, 40};
  // Both frames need the box, since the area covers the old place and the new one; the lambda runs
  // at once to make the earlier frame with it. The corners span x from 10 to 90 and y from 10 to
  // 50, hence a width of 80 and a height of 40.
  const app::FrameFingerprint shownWithBox = Of([&] {
    engine::RenderFrame f = before;
    f.graphics[0].screenRect = {10, 10, 80, 40};
    return f;
  }());
  const auto area = Of(faded).ChangedArea(shownWithBox);
  ASSERT_TRUE(area);
  EXPECT_LE(area->x, 10.0f);
  EXPECT_LE(area->y, 10.0f);
  EXPECT_GE(area->x + area->width, 90.0f);
  EXPECT_GE(area->y + area->height, 50.0f);
  EXPECT_LT(area->width, 540.0f) << "not the whole screen";

  // Starts from the faded frame, so the interface change is still there and the mesh's move is
  // what takes the area away.
  engine::RenderFrame moved = faded;
  moved.meshes[0].localToWorld[3].x += 0.5f;
  EXPECT_FALSE(Of(moved).ChangedArea(shownWithBox)) << "a mesh moved too";
  engine::RenderFrame closing = faded;
  closing.screenEffects[0].factor = 0.7f;
  EXPECT_FALSE(Of(closing).ChangedArea(shownWithBox)) << "the transition closed further";
}

}  // namespace
