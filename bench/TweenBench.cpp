// Cost of one frame's tween phase with 1,000 running tweens. Each tween loops
// back and forth without end, so every measured frame advances all of them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/standard/StandardEngine.h"
#include "engine/tween/TweenEngine.h"

namespace {

using engine::Ease;
using engine::Engine;
using engine::LoopType;
using engine::Node;
using engine::TweenEngine;
using engine::Vec3;

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60.0;

// Nodes under a level root two levels deep, as plugs sit in a level copy.
std::vector<Node*> MakeNodes(Engine& e) {
  Node* level = e.GetScene().CreateRoot("Level")->CreateChild("Parts");
  std::vector<Node*> nodes;
  nodes.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) nodes.push_back(level->CreateChild("Plug" + std::to_string(i)));
  return nodes;
}

// Baseline for the node benchmarks below: the same engine and node tree with no tween started, so
// the difference from their figures is roughly what the tweens add.
void BM_FrameWithoutTweens(benchmark::State& state) {
  Engine e;
  engine::StandardEngine::Install(e);
  MakeNodes(e);
  for (auto _ : state) e.Frame(kFrame);
}
BENCHMARK(BM_FrameWithoutTweens);

void BM_Frame1000NodeMoves(benchmark::State& state) {
  Engine e;
  engine::StandardEngine::Install(e);
  TweenEngine& tweens = e.Service<TweenEngine>();
  const std::vector<Node*> nodes = MakeNodes(e);
  // Each node gets its own target, from (0, 1, 2) for node 0 to (999, 1, 2) for node 999. A
  // one-second pass takes about 60 frames of 1/60 s before Yoyo turns it back.
  for (int i = 0; i < kTweens; ++i)
    tweens.Move(*nodes[static_cast<std::size_t>(i)], Vec3(static_cast<float>(i), 1.0f, 2.0f), 1.0f)
        .SetEase(Ease::OutQuint)
        .SetLoops(-1, LoopType::Yoyo);
  // Takes the tweens' first frame before timing, so any start-up work is not measured.
  e.Frame(kFrame);
  for (auto _ : state) e.Frame(kFrame);
  state.counters["tweens"] = static_cast<double>(tweens.ActiveTweenCount());
}
BENCHMARK(BM_Frame1000NodeMoves);

void BM_Frame1000FloatTweens(benchmark::State& state) {
  Engine e;
  engine::StandardEngine::Install(e);
  TweenEngine& tweens = e.Service<TweenEngine>();
  // Sized once and not resized afterwards: the tweens hold raw pointers to the elements, which a
  // reallocation would leave dangling.
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    // Reads and writes go through the captured pointer, with no node involved. The empty OnUpdate
    // adds the cost of a callback to every tween.
    tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([] {});
  }
  e.Frame(kFrame);
  for (auto _ : state) e.Frame(kFrame);
  // Makes the array's address escape, so the compiler can't treat the tweened values as unused.
  benchmark::DoNotOptimize(values.data());
  state.counters["tweens"] = static_cast<double>(tweens.ActiveTweenCount());
}
BENCHMARK(BM_Frame1000FloatTweens);

void BM_Frame1000Punches(benchmark::State& state) {
  Engine e;
  engine::StandardEngine::Install(e);
  TweenEngine& tweens = e.Service<TweenEngine>();
  const std::vector<Node*> nodes = MakeNodes(e);
  // Unlike the two benchmarks above, the loops name no Yoyo type.
  for (Node* n : nodes) tweens.PunchScale(*n, Vec3(0.2f), 1.0f, 10, 1.0f).SetLoops(-1);
  e.Frame(kFrame);
  for (auto _ : state) e.Frame(kFrame);
}
BENCHMARK(BM_Frame1000Punches);

}  // namespace
