#include "engine/core/StandardServices.h"

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/storage/StorageServices.h"

namespace engine {

// Order matters: within a phase, services run in the order added here.
void InstallStandardServices(Engine& engine) {
  engine.EmplaceService<EventBus>();
  InstallStorageServices(engine);
}

}  // namespace engine
