#pragma once
// The camera component types scene and prefab files may place (virtual cameras, the framing
// follower, the camera brain and shake), each with the fields a file may configure. Each folder
// describes its own types; the composition root (engine/standard) registers every folder's.

namespace engine {

class ComponentRegistry;

/// Registers the camera component types with their fields (idempotent).
void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace engine
