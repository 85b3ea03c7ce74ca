#pragma once
// Registers the component types only the template's demo scene places, with
// the fields its scene file sets.

#include "engine/fields/ComponentRegistry.h"

namespace game {

/// Adds the demo scene's component types to `registry`.
void RegisterDemoComponents(engine::ComponentRegistry& registry);

}  // namespace game
