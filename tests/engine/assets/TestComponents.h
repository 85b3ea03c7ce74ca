#pragma once
// Components, an asset kind and a fixture used only by the scene-file tests:
// Probe registers a field of every codec kind; Marker is a component target;
// Recorder writes its lifecycle calls (and whether its reference is already in
// place at Awake) to a list the test reads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/fields/ComponentRegistry.h"

namespace assets_test {

enum class Mode { Idle, Run, Jump = 5 };

/// A plain struct read from an object.
struct Span {
  float from = 0.0f;
  float to = 1.0f;
  static void Describe(engine::StructFields<Span>& f) {
    f.Field("from", &Span::from).Field("to", &Span::to);
  }
};

/// An asset kind for the tests.
struct TestMaterial {
  static constexpr std::string_view AssetKind() { return "material"; }
  engine::Color color{1.0f};
  static void Describe(engine::StructFields<TestMaterial>& f) {
    f.Field("color", &TestMaterial::color);
  }
};

class Marker : public engine::Component {
  COMPONENT_TYPE(Marker)
 public:
  std::string id;
};

class Probe : public engine::Component {
  COMPONENT_TYPE(Probe)
 public:
  bool flag = false;
  int count = 0;
  std::uint8_t small = 0;
  float speed = 0.0f;
  std::string label;
  engine::Vec3 offset{0.0f};
  engine::Color tint{1.0f};
  engine::Quat turn = engine::QuatIdentity();
  Mode mode = Mode::Idle;
  std::vector<int> numbers;
  engine::Ref<engine::Node> target;
  std::vector<engine::Ref<engine::Node>> targets;
  engine::Ref<Marker> marker;
  engine::Ref<engine::Node> prefab;
  std::shared_ptr<TestMaterial> material;
  Span span;
  /// Set by a setter, which runs once references are in place.
  std::string seenBySetter;
};

extern std::vector<std::string>* g_calls;

class Recorder : public engine::Component {
  COMPONENT_TYPE(Recorder)
 public:
  engine::Ref<engine::Node> peer;
  void Awake() override { Note(std::string("Awake peer=") + (peer ? peer->Name() : "none")); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }

 private:
  void Note(const std::string& what) {
    if (g_calls) g_calls->push_back(GetNode().Name() + "." + what);
  }
};

/// Registers the three test components.
void RegisterTestComponents(engine::ComponentRegistry& registry);

/// The folder of the test files (tests/data/assets).
std::string DataPath(const std::string& relative);

/// An engine with a library over the test registry, a silent log and a record of calls.
class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest();
  ~AssetsTest() override;

  /// Every node of the engine's scene as "path", depth-first.
  std::vector<std::string> ScenePaths() const;

  engine::ComponentRegistry registry;
  engine::Engine engine;
  engine::AssetLibrary& library;
  engine::SceneLoader loader;
  std::vector<std::string> calls;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace assets_test

ENUM_NAMES(assets_test::Mode, {assets_test::Mode::Idle, "Idle"}, {assets_test::Mode::Run, "Run"},
           {assets_test::Mode::Jump, "Jump"})
