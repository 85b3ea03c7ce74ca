/*
 * Tells the registry which coin component types exist and pairs field names with the members they
 * fill. Types registered without fields get their values from code at run time.
 */
#include "game/coins/RegisterCoinsComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinManager.h"
#include "game/coins/CoinTween.h"
#include "game/coins/CoinTweenPanel.h"
#include "game/coins/TweenAnchorPosDriver.h"
#include "game/coins/TweenColorDriver.h"
#include "game/coins/TweenPositionDriver.h"
#include "game/coins/TweenRotationDriver.h"
#include "game/coins/TweenScaleDriver.h"

namespace game {

void RegisterCoinsComponents(engine::ComponentRegistry& registry) {
  registry.Register<CoinManager>()
      .Field("coinTweenPanel", &CoinManager::coinTweenPanel)
      .Field("coinCountText", &CoinManager::coinCountText)
      .Field("coinImage", &CoinManager::coinImage)
      .Field("coinStartPos", &CoinManager::coinStartPos);
  // The panel looks up its child nodes and canvas mode in Awake, so only the template is bound
  // here.
  registry.Register<CoinTweenPanel>().Field("coinTweenTemplate",
                                            &CoinTweenPanel::coinTweenTemplate);
  registry.Register<CoinTween>();
  // The drivers bind no fields, since each start sets the target and the time to run.
  registry.Register<TweenScaleDriver>();
  registry.Register<TweenColorDriver>();
  registry.Register<TweenAnchorPosDriver>();
  registry.Register<TweenPositionDriver>();
  registry.Register<TweenRotationDriver>();
}

}  // namespace game
