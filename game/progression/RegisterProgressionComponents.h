#pragma once
// Registers the area unlock and player upgrade components with their
// configured fields, and the package kind of the upgrade tables.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds the progression components to `registry` and the "playerdata" package kind.
void RegisterProgressionComponents(engine::ComponentRegistry& registry);

}  // namespace game
