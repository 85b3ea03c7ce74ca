#include "game/visual/RegisterVisualComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/visual/BaseRotation.h"
#include "game/visual/RandomMove.h"
#include "game/visual/ScreenShot.h"

namespace game {

void RegisterVisualComponents(engine::ComponentRegistry& registry) {
  registry.Register<BaseRotation>()
      .Field("direction", &BaseRotation::direction)
      .Field("stop", &BaseRotation::stop)
      .Field("speed", &BaseRotation::speed);
  registry.Register<RandomMove>().Field("speed", &RandomMove::speed);
  registry.Register<ScreenShot>().Field("usingSingleScreenShot",
                                        &ScreenShot::usingSingleScreenShot);
}

}  // namespace game
