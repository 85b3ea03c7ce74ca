#pragma once
// Registers the coins components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every coins component type and its configured fields.
void RegisterCoinsComponents(engine::ComponentRegistry& registry);

}  // namespace game
