#pragma once
// Registers the plug components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every plug component type and its configured fields.
void RegisterPlugComponents(engine::ComponentRegistry& registry);

}  // namespace game
