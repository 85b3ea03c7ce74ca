#include "engine/core/StandardServices.h"

#include "engine/core/Engine.h"
#include "engine/input/ScenePointerRouter.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Order matters: within a phase, services run in the order added here.
void InstallStandardServices(Engine& engine) {
  engine.EmplaceService<PhysicsWorld>(engine);
  // The interface's pointer service goes before this line: it claims presses
  // that start on its widgets, and the scene must see that claim.
  engine.EmplaceService<ScenePointerRouter>(engine);
}

}  // namespace engine
