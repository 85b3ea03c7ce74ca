#pragma once
// Every component type the engine provides, registered in one call. Each
// engine folder describes its own types (RegisterRenderComponents in
// engine/render/RenderComponents.h, and so on); this is where they meet.

#include "engine/fields/ComponentRegistry.h"

namespace engine {

/// Registers every component type the engine provides (idempotent).
void RegisterEngineComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace engine
