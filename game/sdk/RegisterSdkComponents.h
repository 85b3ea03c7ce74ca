#pragma once
// Registers the sdk components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every sdk component type and its configured fields.
void RegisterSdkComponents(engine::ComponentRegistry& registry);

}  // namespace game
