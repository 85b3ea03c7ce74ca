#pragma once
// Registers the audio components with the scene loader.

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Adds every audio component type and its configured fields.
void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace game
