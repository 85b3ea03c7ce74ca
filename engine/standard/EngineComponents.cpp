/*
 * Fills the given registry by passing it to each engine folder's own registration function, so a
 * new type belongs in its folder's function and only a new folder needs a call here.
 */
#include "engine/standard/EngineComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterCameraComponents(registry);
  RegisterUiComponents(registry);
  RegisterAudioComponents(registry);
  RegisterAnimComponents(registry);
  RegisterPhysicsComponents(registry);
}

}  // namespace engine
