#pragma once
// Registers the visual and animation helper components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every visual helper component type and its configured fields.
void RegisterVisualComponents(engine::ComponentRegistry& registry);

}  // namespace game
