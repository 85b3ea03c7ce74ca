#pragma once
// Registers the ui components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every ui component type and its configured fields.
void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace game
