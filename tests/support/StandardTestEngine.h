#pragma once
// An engine as the game runs it, for tests that meet services: built bare,
// then given the standard services, asset loaders and component types by the
// composition root before any other member of a fixture is initialised. Tests
// of the core lifecycle use a bare engine::Engine instead.

#include "engine/core/Engine.h"
#include "engine/standard/StandardEngine.h"

namespace testsupport {

class StandardTestEngine : public engine::Engine {
 public:
  /// A running engine with everything StandardEngine::Install adds.
  explicit StandardTestEngine(engine::EngineConfig config = {}) : engine::Engine(config) {
    engine::StandardEngine::Install(*this);
  }
};

}  // namespace testsupport
