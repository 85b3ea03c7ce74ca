#pragma once
// Registers the core components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every core component type and its configured fields.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace game
