#pragma once
// Registers the challenge components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every challenge component type and its configured fields.
void RegisterChallengeComponents(engine::ComponentRegistry& registry);

}  // namespace game
