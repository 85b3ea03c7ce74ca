/*
 * One call describes the ui components to the registry, pairing each configurable member with the
 * name it is configured under. Register returns a builder, and chained Field calls add to the
 * entry of that type. Types that share members with a related class pass their builder through a
 * template helper, so the shared names are written once and can't drift apart. Members that are
 * left out get no value through this table and have to be set by the component's own code.
 */
#include "game/ui/RegisterUiComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelHint.h"
#include "game/ui/QuitConfirm.h"
#include "game/ui/SaveWarning.h"
#include "game/ui/SettingBtn.h"
#include "game/ui/Star.h"
#include "game/ui/Timer.h"
#include "game/ui/UIBossPanel.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIChallengeSuccess.h"
#include "game/ui/UILevelFail.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UILevelTimeSlider.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRainBowPanel.h"

namespace game {

namespace {

// The level and challenge success panels both come through here. The pointers are spelled with
// UILevelSuccess, so T has to be that class or one that has the same members by inheritance. It
// returns nothing because neither caller adds fields of its own.
template <class T>
void SuccessFields(engine::ComponentTypeBuilder<T> builder) {
  builder.Field("nextLevelBtn", &UILevelSuccess::nextLevelBtn)
      .Field("nextLevelADBtn", &UILevelSuccess::nextLevelADBtn)
      .Field("levelTitleText", &UILevelSuccess::levelTitleText)
      .Field("earnMoneyText", &UILevelSuccess::earnMoneyText)
      .Field("rewardWaitTime", &UILevelSuccess::rewardWaitTime)
      .Field("starRow", &UILevelSuccess::starRow)
      .Field("perfectText", &UILevelSuccess::perfectText)
      .Field("replayText", &UILevelSuccess::replayText);
}

// The numbers of an interval timer, shared by the timer and the jumping button.
template <class T>
void TimerFields(engine::ComponentTypeBuilder<T> builder) {
  builder.Field("delay", &Timer::delay)
      .Field("interval", &Timer::interval)
      .Field("repeatCount", &Timer::repeatCount)
      .Field("isEnabled", &Timer::isEnabled)
      .Field("isWaitToInvoke", &Timer::isWaitToInvoke);
}

// Hands the builder back, unlike the success helper, so that a caller can go on chaining fields
// only its own panel has.
template <class T>
engine::ComponentTypeBuilder<T> FailFields(engine::ComponentTypeBuilder<T> builder) {
  builder.Field("continueBtn", &UILevelFail::continueBtn).Field("msg", &UILevelFail::msg);
  return builder;
}

}  // namespace

// The quoted names are the outward side of each entry. Renaming a member only needs its pointer
// changed here, while changing a string also changes the name that configured data must use.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIManager>().Field("levelNumText", &UIManager::levelNumText);
  registry.Register<UILevelPanel>()
      .Field("addModel", &UILevelPanel::addModel)
      .Field("undoModel", &UILevelPanel::undoModel)
      .Field("nextLevelModel", &UILevelPanel::nextLevelModel)
      .Field("hintModel", &UILevelPanel::hintModel);
  // Only the label and the no-win line are configurable. What is on screen, the watched plugs and
  // the last answer are private run-time state and stay out of the table.
  registry.Register<LevelHint>()
      .Field("hintText", &LevelHint::hintText)
      .Field("noWinText", &LevelHint::noWinText);
  registry.Register<SaveWarning>().Field("warning", &SaveWarning::warning);
  registry.Register<QuitConfirm>()
      .Field("quitBtn", &QuitConfirm::quitBtn)
      .Field("stayBtn", &QuitConfirm::stayBtn);
  SuccessFields(registry.Register<UILevelSuccess>());
  SuccessFields(registry.Register<UIChallengeSuccess>());
  // The three titles are added after the shared button and message, and only for this panel; the
  // challenge panel below registers just the shared two.
  FailFields(registry.Register<UILevelFail>())
      .Field("title", &UILevelFail::title)
      .Field("closeTitle", &UILevelFail::closeTitle)
      .Field("lostTitle", &UILevelFail::lostTitle);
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
  TimerFields(registry.Register<Timer>());
  // The audioManager reference is public too but isn't listed, because SettingBtn looks it up
  // itself in Start. The sprite lists are indexed by switch value, so their configured order
  // matters: off first, then on.
  registry.Register<SettingBtn>()
      .Field("soundSprites", &SettingBtn::soundSprites)
      .Field("vibratorSprites", &SettingBtn::vibratorSprites)
      .Field("setting", &SettingBtn::setting)
      .Field("sound", &SettingBtn::sound)
      .Field("soundIcon", &SettingBtn::soundIcon)
      .Field("vibrator", &SettingBtn::vibrator)
      .Field("vibratorIcon", &SettingBtn::vibratorIcon)
      .Field("assistsSprites", &SettingBtn::assistsSprites)
      .Field("assists", &SettingBtn::assists)
      .Field("assistsIcon", &SettingBtn::assistsIcon)
      .Field("musicSlider", &SettingBtn::musicSlider)
      .Field("effectsSlider", &SettingBtn::effectsSlider)
      .Field("switchSprites", &SettingBtn::switchSprites)
      .Field("fullScreen", &SettingBtn::fullScreen)
      .Field("fullScreenIcon", &SettingBtn::fullScreenIcon)
      .Field("reducedMotion", &SettingBtn::reducedMotion)
      .Field("reducedMotionIcon", &SettingBtn::reducedMotionIcon)
      .Field("interfaceSize", &SettingBtn::interfaceSize)
      .Field("interfaceSizeText", &SettingBtn::interfaceSizeText)
      .Field("close", &SettingBtn::close)
      .Field("Panel", &SettingBtn::Panel);
  // Star has no configured fields, yet it still needs its entry for the registry to know the type.
  registry.Register<Star>();
  registry.Register<UILevelMap>().Field("openBtn", &UILevelMap::openBtn);
}

}  // namespace game
