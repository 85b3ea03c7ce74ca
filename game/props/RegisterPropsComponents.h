#pragma once
// Registers the props components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every props component type and its configured fields.
void RegisterPropsComponents(engine::ComponentRegistry& registry);

}  // namespace game
