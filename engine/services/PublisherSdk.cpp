#include "engine/services/PublisherSdk.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/PublisherSdkStandIn.h"

namespace engine {

const char* PublisherNoticeName(PublisherNotice notice) {
  // Without a default label a compiler can warn about an unhandled enumerator.
  switch (notice) {
    case PublisherNotice::LevelStarted:
      return "LevelStarted";
    case PublisherNotice::LevelCompleted:
      return "LevelCompleted";
    case PublisherNotice::LevelFailed:
      return "LevelFailed";
    case PublisherNotice::LevelRevived:
      return "LevelRevived";
    case PublisherNotice::LevelSkipped:
      return "LevelSkipped";
  }
  return "?";
}

PublisherSdk& PublisherSdk::Of(Engine& engine) {
  // An installed SDK wins, so a real one must be added before the first call here.
  if (PublisherSdk* existing = engine.FindService<PublisherSdk>()) return *existing;
  return engine.AddService<PublisherSdk>(std::make_unique<PublisherSdkStandIn>(engine));
}

}  // namespace engine
