/*
 * Tells the component registry which helper types exist and ties each configured field's name to
 * the member it fills. The quoted names are the link to scene data, so renaming a member leaves
 * scenes readable as long as its string stays.
 */
#include "game/visual/RegisterVisualComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/render/Texture2D.h"
#include "game/visual/AnimationController_Base.h"
#include "game/visual/IK.h"
#include "game/visual/LookAtCamera.h"
#include "game/visual/RandomMove.h"
#include "game/visual/TextureMultiply.h"
#include "game/visual/_AnimationEvent.h"

namespace game {

void RegisterVisualComponents(engine::ComponentRegistry& registry) {
  registry.Register<RandomMove>().Field("speed", &RandomMove::speed);

  // Animation helpers: the animators they drive are found on the node, not configured.
  registry.Register<AnimationController_Base>();
  // Registered without fields, since the class declares none.
  registry.Register<_AnimationEvent>();
  // The animator is left out because the component finds it at creation.
  registry.Register<IK>()
      .Field("weight", &IK::weight)
      .Field("leftHandFollowObj", &IK::leftHandFollowObj)
      .Field("rightHandFollowObj", &IK::rightHandFollowObj)
      .Field("isIK", &IK::isIK);

  // Look-at, path and trail helpers.
  registry.Register<LookAtCamera>()
      .Field("reverse", &LookAtCamera::reverse)
      .Field("once", &LookAtCamera::once)
      .Field("distance", &LookAtCamera::distance);
  // m_Rt is working state of a composition, so it is not offered as a field.
  registry.Register<TextureMultiply>()
      .Field("coverTex", &TextureMultiply::coverTex)
      .Field("m_RtWidth", &TextureMultiply::m_RtWidth)
      .Field("m_RtHeight", &TextureMultiply::m_RtHeight);
}

}  // namespace game
