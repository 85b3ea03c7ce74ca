#include "game/ui/RegisterUiComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBossPanel.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIChallengeSuccess.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UILevelTimeSlider.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRainBowPanel.h"

namespace game {

namespace {

template <class T>
void SuccessFields(engine::ComponentTypeBuilder<T> builder) {
  builder.Field("nextLevelBtn", &UILevelSuccess::nextLevelBtn)
      .Field("nextLevelADBtn", &UILevelSuccess::nextLevelADBtn)
      .Field("levelTitleText", &UILevelSuccess::levelTitleText)
      .Field("earnMoneyText", &UILevelSuccess::earnMoneyText)
      .Field("rewardWaitTime", &UILevelSuccess::rewardWaitTime);
}

template <class T>
engine::ComponentTypeBuilder<T> FailFields(engine::ComponentTypeBuilder<T> builder) {
  builder.Field("continueBtn", &UILevelFail::continueBtn).Field("msg", &UILevelFail::msg);
  return builder;
}

}  // namespace

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIManager>().Field("levelNumText", &UIManager::levelNumText);
  registry.Register<UILevelPanel>()
      .Field("addModel", &UILevelPanel::addModel)
      .Field("undoModel", &UILevelPanel::undoModel)
      .Field("nextLevelModel", &UILevelPanel::nextLevelModel);
  SuccessFields(registry.Register<UILevelSuccess>());
  SuccessFields(registry.Register<UIChallengeSuccess>());
  FailFields(registry.Register<UILevelFail>());
  FailFields(registry.Register<UIChallengeFail>());
  registry.Register<UIBossPanel>()
      .Field("playBtn", &UIBossPanel::playBtn)
      .Field("nothanksBtn", &UIBossPanel::nothanksBtn)
      .Field("levelTitleText", &UIBossPanel::levelTitleText)
      .Field("earnMoneyText", &UIBossPanel::earnMoneyText)
      .Field("levelMoney", &UIBossPanel::levelMoney);
  registry.Register<UIRainBowPanel>().Field("rainPartics", &UIRainBowPanel::rainPartics);
  registry.Register<UILevelTimeSlider>()
      .Field("totalValue", &UILevelTimeSlider::totalValue)
      .Field("emojis", &UILevelTimeSlider::emojis);
}

}  // namespace game
