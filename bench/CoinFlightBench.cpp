// A reward flight of 20 coin pictures, from the start to the last fade, with
// the standard services on. Once the pool holds its 20 pictures (and each has
// its landing drivers) a flight should make no new nodes and no allocation:
// "allocs_per_flight" reports what it makes, "pictures" the pool's size.

#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/standard/StandardEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coins/CoinTween.h"
#include "game/coins/CoinTweenPanel.h"

namespace {

using engine::Node;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerFlight = 90;  // 1.5 s: the slowest picture lands at 1 s, fades for 0.3 s

struct FlightScene {
  FlightScene() : coinTemplate(Node::CreateDetached("CoinTween")) {
    engine::StandardEngine::Install(e);
    engine::RectTransform::Require(*coinTemplate);
    coinTemplate->AddComponent<engine::Image>();
    coinTemplate->AddComponent<game::CoinTween>();
    auto canvas = Node::CreateDetached("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Require(*canvas);
    Node* panelNode = canvas->CreateChild("CoinTweenPanel");
    for (const char* child : {"Coins", "BezierControlPoint", "TempRect"})
      engine::RectTransform::Require(*panelNode->CreateChild(child));
    icon = canvas->CreateChild("CoinIcon");
    engine::RectTransform::Require(*icon).SetAnchoredPosition(engine::Vec2(400.0f, 800.0f));
    panel = panelNode->AddComponent<game::CoinTweenPanel>();
    panel->coinTweenTemplate = coinTemplate.get();
    panel->onReceivedCoin = [this](int coins) { credited += coins; };
    e.GetScene().AddRoot(std::move(canvas));
  }

  void Fly() {
    panel->ShowCoins(
        engine::Vec3(0.0f), icon, 45, 1, [this] { ++flights; }, 1.0f);
    for (int i = 0; i < kFramesPerFlight; ++i) e.Frame(kFrame);
  }

  engine::Engine e;
  std::unique_ptr<Node> coinTemplate;
  Node* icon = nullptr;
  game::CoinTweenPanel* panel = nullptr;
  long credited = 0;
  long flights = 0;
};

void BM_CoinFlightOf20(benchmark::State& state) {
  FlightScene scene;
  const std::size_t beforeFirst = bench::AllocationCount();
  scene.Fly();  // fills the pool and gives every picture its drivers
  const std::size_t firstFlight = bench::AllocationCount() - beforeFirst;
  std::size_t allocations = 0;
  std::size_t flown = 0;
  for (auto _ : state) {
    const std::size_t before = bench::AllocationCount();
    scene.Fly();
    allocations += bench::AllocationCount() - before;
    ++flown;
  }
  state.counters["allocs_per_flight"] =
      static_cast<double>(allocations) / static_cast<double>(flown ? flown : 1);
  state.counters["allocs_first_flight"] = static_cast<double>(firstFlight);
  state.counters["pictures"] = static_cast<double>(scene.panel->coinTweens.size());
  if (scene.credited != 45L * scene.flights) state.SkipWithError("a flight credited the wrong sum");
}
BENCHMARK(BM_CoinFlightOf20)->Unit(benchmark::kMicrosecond);

// The frames of a flight without the flight, to tell the engine's own share apart.
void BM_FlightFramesWithoutCoins(benchmark::State& state) {
  FlightScene scene;
  scene.Fly();
  std::size_t allocations = 0;
  std::size_t runs = 0;
  for (auto _ : state) {
    const std::size_t before = bench::AllocationCount();
    for (int i = 0; i < kFramesPerFlight; ++i) scene.e.Frame(kFrame);
    allocations += bench::AllocationCount() - before;
    ++runs;
  }
  state.counters["allocs_per_run"] =
      static_cast<double>(allocations) / static_cast<double>(runs ? runs : 1);
}
BENCHMARK(BM_FlightFramesWithoutCoins)->Unit(benchmark::kMicrosecond);

}  // namespace
