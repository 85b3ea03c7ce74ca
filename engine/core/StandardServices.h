#pragma once
// The services every engine starts with; tests can replace any of them with
// Engine::AddService.

namespace engine {

class Engine;

/// Adds the standard services to a new engine, in phase order.
void InstallStandardServices(Engine& engine);

}  // namespace engine
