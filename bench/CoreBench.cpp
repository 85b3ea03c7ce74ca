#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// A typical light component: a little arithmetic every frame.
class Spinner : public engine::Component {
  COMPONENT_TYPE(Spinner)
 public:
  float angle = 0.0f;
  void Update() override { angle += GetEngine()->time.DeltaTime() * 90.0f; }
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

// One frame of 1,000 active nodes (in trees of ten) with three components each.
void BM_FrameOf1000NodesWith3Components(benchmark::State& state) {
  engine::EngineConfig config;
  engine::Engine engine(config);
  for (int t = 0; t < 100; ++t) {
    engine::Node* parent = engine.GetScene().CreateRoot("Tree" + std::to_string(t));
    for (int n = 0; n < 10; ++n) {
      engine::Node* node = n == 0 ? parent : parent->CreateChild("N" + std::to_string(n));
      node->AddComponent<Spinner>();
      node->AddComponent<Counter>();
      node->AddComponent<Mover>();
    }
  }
  engine.Frame(1.0 / 120.0);
  for (auto _ : state) {
    engine.Frame(1.0 / 120.0);
  }
  state.counters["components"] = static_cast<double>(engine.LiveComponentCount());
}
BENCHMARK(BM_FrameOf1000NodesWith3Components)->Unit(benchmark::kMicrosecond);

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
