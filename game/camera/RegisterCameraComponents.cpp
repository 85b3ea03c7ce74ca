#include "game/camera/RegisterCameraComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/camera/MainCameraController.h"

namespace game {

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  registry.Register<MainCameraController>();
}

}  // namespace game
