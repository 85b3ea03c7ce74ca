#pragma once
// Registers the game-flow component (GameManager) with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds the game-flow component types and their configured fields.
void RegisterFlowComponents(engine::ComponentRegistry& registry);

}  // namespace game
