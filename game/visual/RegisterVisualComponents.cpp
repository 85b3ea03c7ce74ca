#include "game/visual/RegisterVisualComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/render/Texture2D.h"
#include "game/visual/BaseRotation.h"
#include "game/visual/RandomMove.h"
#include "game/visual/ScreenShot.h"
#include "game/visual/TextureMultiply.h"

namespace game {

void RegisterVisualComponents(engine::ComponentRegistry& registry) {
  registry.Register<BaseRotation>()
      .Field("direction", &BaseRotation::direction)
      .Field("stop", &BaseRotation::stop)
      .Field("speed", &BaseRotation::speed);
  registry.Register<RandomMove>().Field("speed", &RandomMove::speed);
  registry.Register<ScreenShot>().Field("usingSingleScreenShot",
                                        &ScreenShot::usingSingleScreenShot);
  registry.Register<TextureMultiply>()
      .Field("coverTex", &TextureMultiply::coverTex)
      .Field("m_RtWidth", &TextureMultiply::m_RtWidth)
      .Field("m_RtHeight", &TextureMultiply::m_RtHeight);
}

}  // namespace game
