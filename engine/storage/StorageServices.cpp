#include "engine/storage/StorageServices.h"

#include "engine/core/Engine.h"
#include "engine/storage/ModelContainerRegistry.h"
#include "engine/storage/PrefsStore.h"

namespace engine {

void InstallStorageServices(Engine& engine) {
  engine.EmplaceService<PrefsStore>();
  // After the store, so the models (and their saving handlers) go first at shutdown.
  engine.EmplaceService<ModelContainerRegistry>();
}

}  // namespace engine
