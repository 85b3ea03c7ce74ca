#include "engine/core/StandardServices.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Engine.h"

namespace engine {

// Order matters: within a phase, services run in the order added here.
void InstallStandardServices(Engine& engine) {
  engine.EmplaceService<AssetLibrary>();  // no phases: content by name
}

}  // namespace engine
