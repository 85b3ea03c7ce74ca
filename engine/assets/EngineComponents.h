#pragma once
// One registration function per engine folder; each describes the fields of
// that folder's component types. RegisterEngineComponents calls them all.

namespace engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterCameraComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);
void RegisterAudioComponents(ComponentRegistry& registry);
void RegisterAnimComponents(ComponentRegistry& registry);
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
