#pragma once
// Registers the camera components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every camera component type and its configured fields.
void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace game
