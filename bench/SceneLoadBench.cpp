// Scene loading: the shipped demo scene from disk, a generated scene of about a
// thousand nodes with references and components (from memory, so the disk is
// out of the figure), and the strict JSON parse of that text alone next to
// nlohmann's plain parse.

#include <benchmark/benchmark.h>

#include "app/demo/DemoComponents.h"

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/StrictJson.h"
#include "engine/core/Engine.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/standard/EngineComponents.h"
#include "engine/standard/StandardEngine.h"

namespace {

using namespace engine;

// A component with a reference to another node of the file and a few values.
class BenchLink : public Component {
  COMPONENT_TYPE(BenchLink)
 public:
  Ref<Node> target;
  Vec3 offset{0.0f};
  float weight = 0.0f;
  std::string label;
};

// 10 roots, each with 10 children of 9 leaves: 1,010 nodes. Every leaf links to
// its parent's first leaf; every tenth child carries a camera.
std::string GeneratedScene() {
  std::string text = R"({"name": "Generated", "nodes": [)";
  for (int r = 0; r < 10; ++r) {
    const std::string root = "Root" + std::to_string(r);
    if (r) text += ',';
    text += R"({"name": ")";
    text += root;
    text += R"(", "position": [)";
    text += std::to_string(r);
    text += R"(, 0, 0], "children": [)";
    for (int c = 0; c < 10; ++c) {
      const std::string child = "Child" + std::to_string(c);
      if (c) text += ',';
      text += R"({"name": ")";
      text += child;
      text += R"(", "rotation": [0, )";
      text += std::to_string(c * 36);
      text += R"(, 0])";
      if (c == 0)
        text += R"(, "components": [{"type": "Camera", "orthographic": true, "depth": 1}])";
      text += R"(, "children": [)";
      for (int l = 0; l < 9; ++l) {
        if (l) text += ',';
        text += R"({"name": "Leaf)";
        text += std::to_string(l);
        text += R"(", "position": [0, 0.5, 1], "scale": [1, 2, 1], "layer": 6, "components": [)";
        text += R"({"type": "BenchLink", "target": ")";
        text += root;
        text += '/';
        text += child;
        text += R"(/Leaf0", "offset": [1, 2, 3], "weight": 0.5, "label": "leaf"}]})";
      }
      text += "]}";
    }
    text += "]}";
  }
  return text + "]}";
}

// The demo scene with its content folder read once, as the game boots it.
void LoadDemoScene(benchmark::State& state) {
  Engine engine;
  StandardEngine::Install(engine);
  app::RegisterDemoComponents(ComponentRegistry::Global());
  engine.log.SetEnabled(false);
  engine.Service<AssetLibrary>().LoadContent(PLUGS_CONTENT_DIR);
  SceneLoader loader(engine);
  const std::string path = std::string(PLUGS_CONTENT_DIR) + "/scenes/demo.json";
  for (auto _ : state) {
    const SceneLoadResult result = loader.LoadScene(path);
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.roots.data());
  }
}
BENCHMARK(LoadDemoScene)->Unit(benchmark::kMicrosecond);

void LoadGeneratedScene(benchmark::State& state) {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  registry.Register<BenchLink>()
      .Field("target", &BenchLink::target)
      .Field("offset", &BenchLink::offset)
      .Field("weight", &BenchLink::weight)
      .Field("label", &BenchLink::label);
  EngineConfig config;
  Engine engine(config);
  engine.log.SetEnabled(false);
  AssetLibrary library(registry);
  SceneLoader loader(&engine, library);
  const std::string text = GeneratedScene();
  for (auto _ : state) {
    const SceneLoadResult result = loader.LoadSceneText(text, "generated.json");
    if (!result) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result.roots.data());
  }
  state.counters["nodes"] = 1010;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(LoadGeneratedScene)->Unit(benchmark::kMillisecond);

void ParseGeneratedSceneText(benchmark::State& state) {
  const std::string text = GeneratedScene();
  for (auto _ : state) {
    Json parsed = ParseStrictJson(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(ParseGeneratedSceneText)->Unit(benchmark::kMillisecond);

// nlohmann's own parse of the same text: what the strict reading costs on top.
void ParseGeneratedSceneTextPlain(benchmark::State& state) {
  const std::string text = GeneratedScene();
  for (auto _ : state) {
    Json parsed = Json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(ParseGeneratedSceneTextPlain)->Unit(benchmark::kMillisecond);

}  // namespace
