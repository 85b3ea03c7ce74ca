#pragma once
// The render component types scene and prefab files may place (cameras, mesh, line, trail and text
// renderers, particle systems), each with the fields a file may configure. Each folder describes
// its own types; the composition root (engine/standard) registers every folder's.

namespace engine {

class ComponentRegistry;

/// Registers the render component types with their fields (idempotent).
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
