#include "engine/standard/StandardEngine.h"

#include <stdexcept>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/HapticsService.h"
#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/input/ScenePointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderService.h"
#include "engine/standard/EngineComponents.h"
#include "engine/standard/StandardAssetLoaders.h"
#include "engine/storage/StorageServices.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void StandardEngine::Install(Engine& engine) {
  // A second install would replace live services under components that hold them.
  if (engine.FindService<EventBus>())
    throw std::logic_error(
        "StandardEngine::Install: this engine has its standard services already; install once, "
        "right after creating the engine, and replace single services with Engine::AddService");

  // Order matters: within a phase, services run in the order added here.
  engine.EmplaceService<EventBus>();
  InstallStorageServices(engine);
  // The interface takes the pointer before the scene's pointer router.
  engine.EmplaceService<UiEventSystem>(engine);
  engine.EmplaceService<TweenEngine>(engine);
  RegisterStandardAssetLoaders(
      engine.EmplaceService<AssetLibrary>());  // no phases: content by name
  engine.EmplaceService<HapticsService>();
  engine.EmplaceService<AudioService>(engine);
  engine.EmplaceService<RenderService>(engine);
  engine.EmplaceService<PhysicsWorld>(engine);
  // After the interface's pointer service (above): it claims presses that
  // start on its widgets, and the scene must see that claim.
  engine.EmplaceService<ScenePointerRouter>(engine);

  // Scene files may name any engine component type from now on.
  RegisterEngineComponents();
}

}  // namespace engine
