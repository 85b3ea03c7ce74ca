#pragma once
// The audio component types scene and prefab files may place (audio sources),
// each with the fields a file may configure. Each folder describes its own
// types; the composition root (engine/standard) registers every folder's.

namespace engine {

class ComponentRegistry;

/// Registers the audio component types with their fields (idempotent).
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
