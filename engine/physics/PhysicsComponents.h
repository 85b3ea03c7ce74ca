#pragma once
// The physics component types scene and prefab files may place (box and sphere colliders),
// each with the fields a file may configure. Each folder describes its own
// types; the composition root (engine/standard) registers every folder's.

namespace engine {

class ComponentRegistry;

/// Registers the physics component types with their fields (idempotent).
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
