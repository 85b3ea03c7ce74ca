/*
 * Searches the engine's services before adding defaults, so values registered earlier are kept.
 */
#include "engine/core/ApplicationInfo.h"

#include "engine/core/Engine.h"

namespace engine {

ApplicationInfo& ApplicationInfo::Of(Engine& engine) {
  if (ApplicationInfo* info = engine.FindService<ApplicationInfo>()) return *info;
  return engine.EmplaceService<ApplicationInfo>();
}

}  // namespace engine
