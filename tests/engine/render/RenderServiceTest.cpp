/*
 * Checks what a drawn frame hands to the render backend, using a null backend that keeps the last
 * frame and the capture requests for inspection. The tests put nodes with renderers in the scene,
 * run the engine for one or more frames and then read what the backend received. A change to a
 * node or renderer shows up there only after the next frame, so the engine must run before each
 * look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::CaptureResult;
using engine::Engine;
using engine::LineRenderer;
using engine::Material;
using engine::MeshPrimitives;
using engine::MeshRenderer;
using engine::Node;
using engine::NullRenderBackend;
using engine::RenderService;
using engine::TextMesh;
using engine::TrailRenderer;
using engine::Vec3;

class RenderServiceTest : public ::testing::Test {
 protected:
  // A cast to a reference throws std::bad_cast when the type is wrong, so a test engine set up
  // with another backend fails the test at once.
  NullRenderBackend& Backend() {
    return dynamic_cast<NullRenderBackend&>(engine.Service<RenderService>().Backend());
  }
  MeshRenderer* AddMesh(Node* parent, const char* name) {
    auto* r = parent->CreateChild(name)->AddComponent<MeshRenderer>();
    r->mesh = box;
    r->sharedMaterial = material;
    return r;
  }
  testsupport::StandardTestEngine engine;
  std::shared_ptr<engine::Mesh> box = MeshPrimitives::Box();
  // Shared by the renderers made in AddMesh, so comparing pointers tells whether a renderer draws
  // with this material or with a copy.
  std::shared_ptr<Material> material = std::make_shared<Material>();
};

TEST_F(RenderServiceTest, NullBackendReceivesTheFramesRenderables) {
  Node* root = engine.GetScene().CreateRoot("Level");
  Node* cameraNode = root->CreateChild("Main Camera");
  cameraNode->AddComponent<engine::Camera>();
  MeshRenderer* first = AddMesh(root, "Plug");
  first->GetNode().SetPosition(Vec3(1, 2, 3));
  // Asking for the renderer's material gives it a copy of its own, so the opacity set here does
  // not reach the others. The "Socket" renderer never asks and still draws with the shared
  // pointer.
  first->GetMaterial().SetFloat("_Opacity", 0.5f);
  AddMesh(root, "Disabled")->SetEnabled(false);
  AddMesh(root, "Hidden")->GetNode().SetActive(false);
  MeshRenderer* last = AddMesh(root, "Socket");
  last->GetNode().SetLayer(7);
  auto* line = root->CreateChild("Cable")->AddComponent<LineRenderer>();
  line->SetPositions(std::vector<Vec3>{Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0)});
  root->CreateChild("Label")->AddComponent<TextMesh>()->text = "4K";

  engine.Frame(0.02);

  ASSERT_EQ(Backend().FramesDrawn(), 1);
  const auto& frame = Backend().LastFrame();
  EXPECT_EQ(frame.cameras.size(), 1u);
  ASSERT_EQ(frame.meshes.size(), 2u) << "disabled renderers and inactive nodes draw nothing";
  EXPECT_EQ(Vec3(frame.meshes[0].localToWorld[3]), Vec3(1, 2, 3)) << "hierarchy order";
  EXPECT_EQ(frame.meshes[0].material->GetFloat("_Opacity"), 0.5f)
      << "drawn with the renderer's own copy";
  EXPECT_EQ(frame.meshes[1].material, material);
  EXPECT_EQ(frame.meshes[1].layer, 7);
  ASSERT_EQ(frame.lines.size(), 1u);
  EXPECT_EQ(frame.lines[0].points.size(), 3u);
  ASSERT_EQ(frame.texts.size(), 1u);
  EXPECT_EQ(frame.texts[0].text, "4K");
  // Two meshes, one line and one text make 4; the camera is not counted.
  EXPECT_EQ(frame.DrawCount(), 4u);
}

TEST_F(RenderServiceTest, CaptureIsReportedOnceTheFrameIsDrawn) {
  std::vector<CaptureResult> results;
  // The callback writes to results by reference during a later frame, so results must outlive the
  // frames run below.
  ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(
      "shots/1080x1920_a.png", [&](const CaptureResult& r) { results.push_back(r); }));
  EXPECT_TRUE(results.empty()) << "served at the end of the frame";
  engine.Frame(0.02);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].path, "shots/1080x1920_a.png");
  EXPECT_FALSE(results[0].written) << "the null backend writes no file";
  EXPECT_EQ(results[0].error, "");
  EXPECT_EQ(Backend().Captures(), std::vector<std::string>{"shots/1080x1920_a.png"});
  engine.Frame(0.02);
  EXPECT_EQ(results.size(), 1u) << "each request is served once";
}

TEST_F(RenderServiceTest, TrailFollowsTheNodeAndFades) {
  auto* trail = engine.GetScene().CreateRoot("Coin")->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  // Each step of 1 unit is well above the minimum distance of 0.1, so every frame adds a point.
  // After 4 frames the oldest point is 0.375 s old, still within the trail's 0.5 s.
  for (int i = 1; i <= 4; ++i) {
    trail->GetNode().SetPosition(Vec3(static_cast<float>(i), 0, 0));
    engine.Frame(0.125);
  }
  EXPECT_EQ(trail->PositionCount(), 4);
  ASSERT_EQ(Backend().LastFrame().lines.size(), 1u);
  const auto& points = Backend().LastFrame().lines[0].points;
  EXPECT_EQ(points.front(), Vec3(4, 0, 0)) << "the ribbon starts at the node";
  EXPECT_EQ(points.back(), Vec3(1, 0, 0));
  trail->emitting = false;
  // Another 0.5 s without new points lets even the newest one reach the end of the trail's time.
  for (int i = 0; i < 4; ++i) engine.Frame(0.125);
  EXPECT_EQ(trail->PositionCount(), 0) << "points fade out after the trail's time";
  EXPECT_TRUE(Backend().LastFrame().lines.empty());
}

}  // namespace
