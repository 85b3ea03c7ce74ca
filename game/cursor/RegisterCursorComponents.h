#pragma once
// Registers the keyboard and controller cursor with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds the cursor component types and their configured fields.
void RegisterCursorComponents(engine::ComponentRegistry& registry);

}  // namespace game
