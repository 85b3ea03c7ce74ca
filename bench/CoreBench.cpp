// Frame cost with the standard services on, as the game runs: a plain scene
// of light components, and a level-sized scene that also has meshes, a
// camera, sounds and an interface for the render, audio and interface
// services to serve. The frame without services is kept beside them as the
// floor the services add to.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/standard/StandardEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// A typical light component: a little arithmetic every frame.
class Spinner : public engine::Component {
  COMPONENT_TYPE(Spinner)
 public:
  float angle = 0.0f;
  void Update() override { angle += engine::Engine::Current().time.DeltaTime() * 90.0f; }
};

class Counter : public engine::Component {
  COMPONENT_TYPE(Counter)
 public:
  int frames = 0;
  void Update() override { ++frames; }
  void LateUpdate() override { frames += 0; }
};

class Mover : public engine::Component {
  COMPONENT_TYPE(Mover)
 public:
  void FixedUpdate() override {
    GetNode().SetLocalPosition(GetNode().LocalPosition() + engine::Vec3(0.0f, 0.0f, 0.001f));
  }
};

// 1,000 active nodes in trees of ten with three components each; every
// `meshEvery`-th node (0: none) also draws a box.
void BuildTrees(engine::Engine& engine, int meshEvery) {
  const auto box = engine::MeshPrimitives::Box();
  const auto material = std::make_shared<engine::Material>();
  int index = 0;
  for (int t = 0; t < 100; ++t) {
    engine::Node* parent = engine.GetScene().CreateRoot("Tree" + std::to_string(t));
    for (int n = 0; n < 10; ++n, ++index) {
      engine::Node* node = n == 0 ? parent : parent->CreateChild("N" + std::to_string(n));
      node->AddComponent<Spinner>();
      node->AddComponent<Counter>();
      node->AddComponent<Mover>();
      if (meshEvery > 0 && index % meshEvery == 0) {
        auto* mesh = node->AddComponent<engine::MeshRenderer>();
        mesh->mesh = box;
        mesh->sharedMaterial = material;
      }
    }
  }
}

// What a level adds: a camera, looping sounds, and an interface of a top bar
// and a grid of 30 level buttons with a label each (about 100 rectangles).
void BuildLevelExtras(engine::Engine& engine) {
  engine::Node* cameraNode = engine.GetScene().CreateRoot("Main Camera");
  cameraNode->SetTag("MainCamera");
  cameraNode->AddComponent<engine::Camera>()->orthographic = true;

  const auto music = engine::AudioClip::Create("music", 120.0f);
  for (int i = 0; i < 8; ++i) {
    auto* source = engine.GetScene()
                       .CreateRoot("Sound" + std::to_string(i))
                       ->AddComponent<engine::AudioSource>();
    source->clip = music;
    source->loop = true;
    source->Play();
  }

  engine::Node* canvasNode = engine.GetScene().CreateRoot("Canvas");
  canvasNode->AddComponent<engine::Canvas>();
  canvasNode->AddComponent<engine::CanvasScaler>();
  engine::Node* bar = canvasNode->CreateChild("TopBar");
  auto& barRect = engine::RectTransform::Require(*bar);
  barRect.SetAnchors(engine::Vec2(0.0f, 1.0f), engine::Vec2(1.0f, 1.0f));
  barRect.SetSizeDelta(engine::Vec2(0.0f, 160.0f));
  for (int i = 0; i < 4; ++i)
    engine::RectTransform::Require(*bar->CreateChild("Item" + std::to_string(i)))
        .SetAnchoredPosition(engine::Vec2(200.0f * static_cast<float>(i), 0.0f));
  engine::Node* list = canvasNode->CreateChild("Levels");
  engine::RectTransform::Require(*list).SetSizeDelta(engine::Vec2(900.0f, 1400.0f));
  list->AddComponent<engine::GridLayoutGroup>()->constraint =
      engine::GridLayoutGroup::Constraint::FixedColumnCount;
  for (int i = 0; i < 30; ++i) {
    engine::Node* button = list->CreateChild("Level" + std::to_string(i));
    engine::RectTransform::Require(*button);
    engine::RectTransform::Require(*button->CreateChild("Label"))
        .SetAnchors(engine::Vec2(0.0f), engine::Vec2(1.0f));
    engine::RectTransform::Require(*button->CreateChild("Stars"));
  }
}

void RunFrames(benchmark::State& state, engine::Engine& engine) {
  engine.Frame(1.0 / 120.0);
  for (auto _ : state) {
    engine.Frame(1.0 / 120.0);
  }
  state.counters["components"] = static_cast<double>(engine.LiveComponentCount());
}

// One frame of 1,000 active nodes (in trees of ten) with three components each.
void BM_FrameOf1000NodesWith3Components(benchmark::State& state) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  BuildTrees(engine, 0);
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameOf1000NodesWith3Components)->Unit(benchmark::kMicrosecond);

// The same scene with no services at all: what the lifecycle alone costs.
void BM_FrameOf1000NodesWith3ComponentsNoServices(benchmark::State& state) {
  engine::Engine engine;
  BuildTrees(engine, 0);
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameOf1000NodesWith3ComponentsNoServices)->Unit(benchmark::kMicrosecond);

// A level-sized frame: the 1,000 nodes, 250 of them with a mesh, a camera,
// eight sounds and an interface of about 100 rectangles.
void BM_FrameOfALevel(benchmark::State& state) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  BuildTrees(engine, 4);
  BuildLevelExtras(engine);
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameOfALevel)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A scene of many roots loaded at once and torn down again, the way a level
// change replaces a whole scene; teardown takes every root out one by one.
void BM_LoadAndReplaceSceneOfManyRoots(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::EngineConfig config;
  engine::Engine engine(config);
  for (auto _ : state) {
    std::vector<std::unique_ptr<engine::Node>> roots;
    roots.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      roots.push_back(engine::Node::CreateDetached("Root"));
      roots.back()->AddComponent<Counter>();
    }
    engine.GetScene().AddRoots(std::move(roots));
    engine.NewScene("Next");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_LoadAndReplaceSceneOfManyRoots)
    ->Arg(30000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);

// Destroying every other root of a large scene in one frame: each removal
// leaves the order of the others as it was.
void BM_DestroyEveryOtherRootInOneFrame(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::EngineConfig config;
  engine::Engine engine(config);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<engine::Node*> roots;
    roots.reserve(count);
    for (std::size_t i = 0; i < count; ++i) roots.push_back(engine.GetScene().CreateRoot("R"));
    state.ResumeTiming();
    for (std::size_t i = 0; i < count; i += 2) engine.Destroy(roots[i]);
    engine.Frame(1.0 / 60.0);
    state.PauseTiming();
    engine.NewScene("Next");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DestroyEveryOtherRootInOneFrame)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
