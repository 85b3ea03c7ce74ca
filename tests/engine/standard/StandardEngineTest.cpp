/*
 * Checks what StandardEngine::Install does to an Engine: none of the listed services is there
 * before it, each is there after it, and a second call throws and leaves them as they were. One
 * table of names and lookups serves both the before and the after test. The install test also
 * looks at the built-in meshes, at loading a material from a content folder and at the registered
 * component types.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/HapticsService.h"
#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/input/ScenePointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderService.h"
#include "engine/standard/StandardEngine.h"
#include "engine/storage/ModelContainerRegistry.h"
#include "engine/storage/PrefsStore.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiEventSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::EngineService;
using engine::StandardEngine;

// Each standard service, by the name a failure should show.
struct ServiceCase {
  const char* name;
  // Takes the engine as an argument, so the table can be built once and used with each test's own
  // engine.
  std::function<EngineService*(const Engine&)> find;
};

template <class T>
ServiceCase Case(const char* name) {
  // T is fixed at compile time and the found pointer is upcast, so lookups of unrelated service
  // types fit one function type. A null pointer stays null through the upcast.
  return {name, [](const Engine& e) -> EngineService* { return e.FindService<T>(); }};
}

const std::vector<ServiceCase>& StandardServices() {
  static const std::vector<ServiceCase> cases = {
      Case<engine::EventBus>("EventBus"),
      Case<engine::PrefsStore>("PrefsStore"),
      Case<engine::ModelContainerRegistry>("ModelContainerRegistry"),
      Case<engine::UiEventSystem>("UiEventSystem"),
      Case<engine::TweenEngine>("TweenEngine"),
      Case<engine::AssetLibrary>("AssetLibrary"),
      Case<engine::HapticsService>("HapticsService"),
      Case<engine::AudioService>("AudioService"),
      Case<engine::RenderService>("RenderService"),
      Case<engine::PhysicsWorld>("PhysicsWorld"),
      Case<engine::ScenePointerRouter>("ScenePointerRouter"),
  };
  return cases;
}

TEST(StandardEngineTest, ANewEngineHoldsOnlyItsCoreContext) {
  Engine engine;
  for (const ServiceCase& c : StandardServices()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.find(engine), nullptr) << "the core must not install services itself";
  }
}

TEST(StandardEngineTest, InstallAddsEveryStandardService) {
  Engine engine;
  StandardEngine::Install(engine);
  for (const ServiceCase& c : StandardServices()) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(c.find(engine), nullptr);
  }
}

TEST(StandardEngineTest, InstallTeachesTheLibraryAndTheRegistryTheEngineTypes) {
  Engine engine;
  StandardEngine::Install(engine);
  auto& library = engine.Service<engine::AssetLibrary>();
  for (const char* mesh : {"Box", "RoundedBox", "Cylinder", "Sphere", "Plane"}) {
    SCOPED_TRACE(mesh);
    EXPECT_NE(library.Find<engine::Mesh>(mesh), nullptr);
  }
  // A content folder's materials are read by the standard folder loaders.
  const fs::path content = fs::temp_directory_path() / "plugs-standard-engine-test";
  // Clears what an interrupted run may have left, since copy_file throws when the target exists.
  fs::remove_all(content);
  fs::create_directories(content / "materials");
  fs::copy_file(fs::path(PLUGS_TEST_DATA_DIR) / "assets/content/materials/Red.json",
                content / "materials" / "Red.json");
  const engine::ContentLoadReport report = library.LoadContent(content);
  // Removed before the expectations, so the folder goes away even if they fail; they need only the
  // report and the library.
  fs::remove_all(content);
  // The conditional keeps front() from being called on an empty error list after a good load.
  EXPECT_TRUE(report.Ok()) << (report.Ok() ? "" : report.errors.front());
  EXPECT_NE(library.Find<engine::Material>("Red"), nullptr);
  const auto& registry = engine::ComponentRegistry::Global();
  for (const char* type : {"MeshRenderer", "Camera", "VirtualCamera", "Button", "Canvas",
                           "AudioSource", "Animator", "BoxCollider"}) {
    SCOPED_TRACE(type);
    EXPECT_NE(registry.Find(type), nullptr);
  }
}

TEST(StandardEngineTest, ASecondInstallIsRefusedAndKeepsTheServicesInPlace) {
  Engine engine;
  StandardEngine::Install(engine);
  // Pointers taken before the second call show afterwards that the services were neither removed
  // nor rebuilt.
  engine::EventBus* bus = engine.FindService<engine::EventBus>();
  engine::PhysicsWorld* physics = engine.FindService<engine::PhysicsWorld>();
  try {
    StandardEngine::Install(engine);
    FAIL() << "a second install must be refused";
  } catch (const std::logic_error& e) {
    // The message has to name both the rule that was broken and the call that adds further
    // services.
    EXPECT_NE(std::string(e.what()).find("install once"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Engine::AddService"), std::string::npos) << e.what();
  }
  EXPECT_EQ(engine.FindService<engine::EventBus>(), bus);
  EXPECT_EQ(engine.FindService<engine::PhysicsWorld>(), physics);
}

}  // namespace
