#pragma once
// Registers the levels components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every levels component type and its configured fields.
void RegisterLevelsComponents(engine::ComponentRegistry& registry);

}  // namespace game
