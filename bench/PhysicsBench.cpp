// One physics step over a level-sized scene: 500 colliders (450 solid boxes
// and balls, 50 small trigger probes) spread over a 40 x 40 area seen from
// above, grouped under parents like strips and their sockets, with the
// triggers placed next to solids so that a good share of them overlap.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/standard/StandardEngine.h"

namespace {

using engine::Node;
using engine::Vec3;

// Counts the notices it gets, as a probe counting overlaps would.
class NoticeCounter : public engine::Component {
  COMPONENT_TYPE(NoticeCounter)
 public:
  int notices = 0;
  void OnTriggerEnter(engine::Collider&) override { ++notices; }
  void OnTriggerStay(engine::Collider&) override { ++notices; }
  void OnTriggerExit(engine::Collider&) override { ++notices; }
};

constexpr int kGroups = 25;
constexpr int kPerGroup = 20;      // 500 colliders
constexpr int kTriggerEvery = 10;  // 50 of them triggers
constexpr float kArea = 40.0f;

void BuildLevel(engine::Engine& engine) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  Node* level = engine.GetScene().CreateRoot("Level");
  Vec3 lastSolid(0.0f);
  for (int g = 0; g < kGroups; ++g) {
    Node* group = level->CreateChild("Group" + std::to_string(g));
    const Vec3 origin((g % 5) * kArea / 5 - kArea / 2, 0.0f, (g / 5) * kArea / 5 - kArea / 2);
    group->SetLocalPosition(origin);
    group->SetLocalEulerAngles({0.0f, 90.0f * static_cast<float>(g % 4), 0.0f});
    for (int i = 0; i < kPerGroup; ++i) {
      const int index = g * kPerGroup + i;
      Node* node = group->CreateChild("Item" + std::to_string(i));
      node->SetLayer(index % 4 + 6);
      node->AddComponent<NoticeCounter>();
      if (index % kTriggerEvery == kTriggerEvery - 1) {
        // A probe just beside the last solid: overlaps it about half of the time.
        node->SetPosition(lastSolid + Vec3(unit(rng) * 1.6f - 0.8f, 0.2f, unit(rng) * 1.6f - 0.8f));
        auto* box = node->AddComponent<engine::BoxCollider>();
        box->size = {0.3f + unit(rng) * 0.5f, 0.3f, 0.3f + unit(rng) * 0.5f};
        box->isTrigger = true;
        continue;
      }
      node->SetLocalPosition({unit(rng) * kArea / 5, unit(rng) * 0.5f, unit(rng) * kArea / 5});
      node->SetLocalEulerAngles({0.0f, unit(rng) * 360.0f, 0.0f});
      if (i % 3 == 0) {
        node->AddComponent<engine::SphereCollider>()->radius = 0.3f + unit(rng) * 0.4f;
      } else {
        node->AddComponent<engine::BoxCollider>()->size = {0.5f + unit(rng) * 1.5f, 0.5f,
                                                           0.5f + unit(rng) * 1.5f};
      }
      lastSolid = node->Position();
    }
  }
}

void BM_PhysicsStep500Colliders50Triggers(benchmark::State& state) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  engine.log.SetEnabled(false);
  BuildLevel(engine);
  auto& world = engine.Service<engine::PhysicsWorld>();
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["colliders"] = static_cast<double>(world.ColliderCount());
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_PhysicsStep500Colliders50Triggers)->Unit(benchmark::kMicrosecond);

void BM_PhysicsRaycast500Colliders(benchmark::State& state) {
  engine::Engine engine;
  engine::StandardEngine::Install(engine);
  engine.log.SetEnabled(false);
  BuildLevel(engine);
  auto& world = engine.Service<engine::PhysicsWorld>();
  const engine::Ray down{Vec3(1.0f, 20.0f, 2.0f), Vec3(0.0f, -1.0f, 0.0f)};
  for (auto _ : state) benchmark::DoNotOptimize(world.Raycast(down));
}
BENCHMARK(BM_PhysicsRaycast500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
