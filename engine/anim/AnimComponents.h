#pragma once
// The anim component types scene and prefab files may place (animators and animations),
// each with the fields a file may configure. Each folder describes its own
// types; the composition root (engine/standard) registers every folder's.

namespace engine {

class ComponentRegistry;

/// Registers the anim component types with their fields (idempotent).
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
