#include "engine/core/StandardServices.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/HapticsService.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"

namespace engine {

// Order matters: within a phase, services run in the order added here.
void InstallStandardServices(Engine& engine) {
  engine.EmplaceService<HapticsService>();
  engine.EmplaceService<AudioService>(engine);
  engine.EmplaceService<RenderService>(engine);
}

}  // namespace engine
