/*
 * Times whole engine frames over a scene of light components, so the figure covers the calls into
 * them as well as their small bodies. Three component types override different update hooks, and
 * the benchmark attaches one of each to every node before it repeats frames on that same scene.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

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

// One frame of 1,000 active nodes (in trees of ten) with three components each.
void BM_FrameOf1000NodesWith3Components(benchmark::State& state) {
  engine::EngineConfig config;
  engine::Engine engine(config);
  for (int t = 0; t < 100; ++t) {
    engine::Node* parent = engine.GetScene().CreateRoot("Tree" + std::to_string(t));
    for (int n = 0; n < 10; ++n) {
      // Item 0 is the root itself, so a tree is one root plus nine children: 100 x 10 = 1,000
      // nodes.
      engine::Node* node = n == 0 ? parent : parent->CreateChild("N" + std::to_string(n));
      node->AddComponent<Spinner>();
      node->AddComponent<Counter>();
      node->AddComponent<Mover>();
    }
  }
  // Run untimed, so first-frame work stays out of the figure.
  engine.Frame(1.0 / 120.0);
  for (auto _ : state) {
    engine.Frame(1.0 / 120.0);
  }
  state.counters["components"] = static_cast<double>(engine.LiveComponentCount());
}
BENCHMARK(BM_FrameOf1000NodesWith3Components)->Unit(benchmark::kMicrosecond);

}  // namespace
