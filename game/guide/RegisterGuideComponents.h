#pragma once
// Registers the guide components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every guide component type and its configured fields.
void RegisterGuideComponents(engine::ComponentRegistry& registry);

}  // namespace game
