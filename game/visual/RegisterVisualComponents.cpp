#include "game/visual/RegisterVisualComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/render/Texture2D.h"
#include "game/visual/AnimationController_Base.h"
#include "game/demo/BaseRotation.h"
#include "game/demo/DrawMove.h"
#include "game/visual/IK.h"
#include "game/visual/LookAtCamera.h"
#include "game/demo/ObjLookAtCamera.h"
#include "game/demo/PlayerAniCon.h"
#include "game/visual/RandomMove.h"
#include "game/demo/ScreenShot.h"
#include "game/visual/TextureMultiply.h"
#include "game/demo/TrailRender.h"
#include "game/visual/_AnimationEvent.h"

namespace game {

void RegisterVisualComponents(engine::ComponentRegistry& registry) {
  registry.Register<BaseRotation>()
      .Field("direction", &BaseRotation::direction)
      .Field("stop", &BaseRotation::stop)
      .Field("speed", &BaseRotation::speed);
  registry.Register<RandomMove>().Field("speed", &RandomMove::speed);
  registry.Register<ScreenShot>().Field("usingSingleScreenShot",
                                        &ScreenShot::usingSingleScreenShot);

  // Animation helpers: the animators they drive are found on the node, not configured.
  registry.Register<AnimationController_Base>();
  registry.Register<PlayerAniCon>();
  registry.Register<_AnimationEvent>();
  registry.Register<IK>()
      .Field("weight", &IK::weight)
      .Field("leftHandFollowObj", &IK::leftHandFollowObj)
      .Field("rightHandFollowObj", &IK::rightHandFollowObj)
      .Field("isIK", &IK::isIK);

  // Look-at, path and trail helpers.
  registry.Register<ObjLookAtCamera>()
      .Field("cameraToLookAt", &ObjLookAtCamera::cameraToLookAt)
      .Field("selectXYZ", &ObjLookAtCamera::selectXYZ);
  registry.Register<LookAtCamera>()
      .Field("reverse", &LookAtCamera::reverse)
      .Field("once", &LookAtCamera::once)
      .Field("distance", &LookAtCamera::distance);
  registry.Register<DrawMove>()
      .Field("moveSpeed", &DrawMove::moveSpeed)
      .Field("isPingPong", &DrawMove::isPingPong);
  registry.Register<TrailRender>()
      .Setter<engine::Color>("startColor",
                             [](TrailRender& t, const engine::Color& c) { t.SetStartColor(c); })
      .Setter<engine::Color>("endColor",
                             [](TrailRender& t, const engine::Color& c) { t.SetEndColor(c); });
  registry.Register<TextureMultiply>()
      .Field("coverTex", &TextureMultiply::coverTex)
      .Field("m_RtWidth", &TextureMultiply::m_RtWidth)
      .Field("m_RtHeight", &TextureMultiply::m_RtHeight);
}

}  // namespace game
