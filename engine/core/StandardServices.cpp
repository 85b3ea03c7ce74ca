#include "engine/core/StandardServices.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

// Order matters: within a phase, services run in the order added here.
void InstallStandardServices(Engine& engine) {
  engine.EmplaceService<TweenEngine>(engine);
}

}  // namespace engine
