#pragma once
// The ui component types scene and prefab files may place (canvases, widgets and layout groups),
// each with the fields a file may configure. Each folder describes its own
// types; the composition root (engine/standard) registers every folder's.

namespace engine {

class ComponentRegistry;

/// Registers the ui component types with their fields (idempotent).
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
