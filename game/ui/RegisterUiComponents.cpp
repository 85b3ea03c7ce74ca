#include "game/ui/RegisterUiComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/ui/UIBossPanel.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIChallengeSuccess.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UILevelTimeSlider.h"
#include "game/ui/UIManager.h"

namespace game {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIManager>();
  registry.Register<UILevelPanel>();
  registry.Register<UILevelSuccess>();
  registry.Register<UILevelFail>();
  registry.Register<UIChallengeSuccess>();
  registry.Register<UIChallengeFail>();
  registry.Register<UIBossPanel>();
  registry.Register<UILevelTimeSlider>();
}

}  // namespace game
