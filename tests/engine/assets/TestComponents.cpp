/*
 * Registers the test components under the field names used in the JSON files and builds the
 * fixture around them. The constructor points a global at the fixture's call list, which is how
 * Recorder components created by the loader reach it.
 */
#include "TestComponents.h"

#include <functional>

namespace assets_test {

using namespace engine;

std::vector<std::string>* g_calls = nullptr;

void RegisterTestComponents(ComponentRegistry& registry) {
  registry.Register<Marker>().Field("id", &Marker::id);
  registry.Register<Probe>()
      .Field("flag", &Probe::flag)
      .Field("count", &Probe::count)
      .Field("small", &Probe::small)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("offset", &Probe::offset)
      .Field("tint", &Probe::tint)
      .Field("turn", &Probe::turn)
      .Field("mode", &Probe::mode)
      .Field("numbers", &Probe::numbers)
      .Field("target", &Probe::target)
      .Field("targets", &Probe::targets)
      .Field("marker", &Probe::marker)
      .Field("prefab", &Probe::prefab)
      .Field("material", &Probe::material)
      .Field("span", &Probe::span)
      .Setter<Ref<Node>>("watch", [](Probe& p, const Ref<Node>& node) {
        p.seenBySetter = node ? node->Name() : "none";
      });
  registry.Register<Recorder>().Field("peer", &Recorder::peer);
}

std::string DataPath(const std::string& relative) {
  return std::string(PLUGS_TEST_DATA_DIR) + "/assets/" + relative;
}

// The initialisers use the registry and the engine, so both must stay declared before the library
// and the loader.
AssetsTest::AssetsTest()
    : library(engine.AddService(std::make_unique<AssetLibrary>(registry))),
      loader(engine),
      log(nullptr) {
  RegisterTestComponents(registry);
  engine.log.ClearSinks();
  log = std::make_unique<LogCapture>(engine.log);
  g_calls = &calls;
}

AssetsTest::~AssetsTest() {
  // The list dies with the fixture, so the global is cleared first; Recorder skips a null list.
  g_calls = nullptr;
}

std::vector<std::string> AssetsTest::ScenePaths() const {
  std::vector<std::string> out;
  // A std::function, so that the lambda can call itself for the children.
  std::function<void(const Node&)> walk = [&](const Node& node) {
    out.push_back(node.Path());
    for (const auto& child : node.Children()) walk(*child);
  };
  for (const auto& root : const_cast<Engine&>(engine).GetScene().Roots()) walk(*root);
  return out;
}

}  // namespace assets_test
