#pragma once
// The one place an engine is put together. A new Engine holds only its core
// context (scene, lifecycle, time, input, random, log); StandardEngine adds
// everything the game runs on: the services in phase order, the standard
// asset folders and built-in meshes, and every engine component type. The
// runner, the window, the benchmarks and the tests that meet services all
// call Install; a test then swaps in a stand-in with Engine::AddService.

namespace engine {

class Engine;

class StandardEngine {
 public:
  StandardEngine() = delete;

  /// Adds the standard services, asset loaders and component types to a bare engine;
  /// throws std::logic_error when the engine has them already.
  static void Install(Engine& engine);
};

}  // namespace engine
