// Cost of one EventBus send reaching ten handlers, as a move or a coin change
// does in play: untied handlers, and handlers tied to live nodes (each call
// then also checks its node is alive).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/standard/StandardEngine.h"

namespace {

struct BenchStep {
  EVENT_RECORD(BenchStep, count)
  int count = 1;
};

void BM_EventBusSendTo10Handlers(benchmark::State& state) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  engine::EventBus& bus = engine.Service<engine::EventBus>();
  int total = 0;
  for (int i = 0; i < 10; ++i)
    bus.Register<BenchStep>([&total](BenchStep& s) { total += s.count; });
  BenchStep step;
  for (auto _ : state) {
    bus.Send(step);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_EventBusSendTo10Handlers);

void BM_EventBusSendTo10NodeTiedHandlers(benchmark::State& state) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  engine::EventBus& bus = engine.Service<engine::EventBus>();
  int total = 0;
  for (int i = 0; i < 10; ++i) {
    engine::Node* node = engine.GetScene().CreateRoot("Listener" + std::to_string(i));
    bus.Register<BenchStep>([&total](BenchStep& s) { total += s.count; }, node);
  }
  BenchStep step;
  for (auto _ : state) {
    bus.Send(step);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_EventBusSendTo10NodeTiedHandlers);

}  // namespace
