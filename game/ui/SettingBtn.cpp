/*
 * Each control stores its change through AudioManager, AssistsSetting or PlayerSettings and then
 * refreshes its widget from the stored or live value, so the window shows what took effect, not
 * what was pressed. Awake hides the window and wires opening and closing; Start finds the audio
 * manager, applies the stored settings and wires the rest. ShowSettings is the common refresh for
 * the PlayerSettings widgets, while the sound, vibration and assists icons are updated on their
 * own.
 */
#include "game/ui/SettingBtn.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/VibratorManager.h"
#include "game/core/FuncManager.h"
#include "game/ui/AssistsSetting.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/UiSounds.h"

namespace game {

namespace {
// The lightest haptic kind, used for every toggle.
constexpr int kSelection = 0;
}  // namespace

void SettingBtn::Awake() {
  BaseUIManager::Awake();
  // Uses HidePanel, not ClosePanel, so that no click is heard as the scene starts.
  HidePanel();
  if (setting) setting->onClick.AddListener(*this, [this] { ShowPanel(); });
  if (close) close->onClick.AddListener(*this, [this] { ClosePanel(); });
}

void SettingBtn::Start() {
  // The lookup is made only once a FuncManager exists. Without an audio manager just the sound and
  // vibration toggles go dead; the listeners below are still added.
  if (FuncManager::Instance()) audioManager = FuncManager::GetManager<AudioManager>();
  if (!audioManager)
    engine::Log::Error("SettingBtn on \"" + GetNode().Path() +
                       "\": no AudioManager under the FuncManager; the toggles do nothing");
  if (audioManager) ShowIcon(soundIcon.Get(), soundSprites, audioManager->soundSwitch(), "sound");
  if (sound) sound->onClick.AddListener(*this, [this] { SoundSwitch(); });
  if (vibrator) vibrator->onClick.AddListener(*this, [this] { VibratorSwitch(); });
  if (audioManager)
    ShowIcon(vibratorIcon.Get(), vibratorSprites, audioManager->vibratorSwitch(), "vibrator");
  if (assists) assists->onClick.AddListener(*this, [this] { AssistsSwitch(); });
  if (assistsIcon)
    ShowIcon(assistsIcon.Get(), assistsSprites, AssistsSetting::IsOn() ? 1 : 0, "assists");

  // Apply has to come before ShowSettings, which reads full screen from the running application:
  // in the other order the icon would show the state from before the stored value was applied.
  if (engine::Engine* running = GetNode().GetEngine()) PlayerSettings::Apply(*running);
  ShowSettings();
  if (musicSlider)
    musicSlider->onValueChanged.AddListener(*this, [this](float value) {
      if (engine::Engine* running = GetNode().GetEngine())
        PlayerSettings::SetMusicVolume(*running, value);
    });
  if (effectsSlider)
    effectsSlider->onValueChanged.AddListener(*this, [this](float value) {
      if (engine::Engine* running = GetNode().GetEngine())
        PlayerSettings::SetEffectsVolume(*running, value);
    });
  if (fullScreen) fullScreen->onClick.AddListener(*this, [this] { FullScreenSwitch(); });
  if (reducedMotion) reducedMotion->onClick.AddListener(*this, [this] { ReducedMotionSwitch(); });
  if (interfaceSize) interfaceSize->onClick.AddListener(*this, [this] { InterfaceSizeSwitch(); });
}

void SettingBtn::ShowSettings() {
  // Setting the sliders without notifying keeps a refresh from calling the volume listeners, which
  // would write the prefs again.
  if (musicSlider) musicSlider->SetValueWithoutNotify(PlayerSettings::MusicVolume());
  if (effectsSlider) effectsSlider->SetValueWithoutNotify(PlayerSettings::EffectsVolume());
  const engine::Engine* running = GetNode().GetEngine();
  // The live flag wins over the stored one because F11 can change the window without passing
  // through this class. The pref is only read when there is no engine.
  const bool full = running ? running->application.fullscreen : PlayerSettings::FullScreen();
  if (fullScreenIcon) ShowIcon(fullScreenIcon.Get(), switchSprites, full ? 1 : 0, "full screen");
  if (reducedMotionIcon)
    ShowIcon(reducedMotionIcon.Get(), switchSprites, PlayerSettings::ReducedMotion() ? 1 : 0,
             "reduced motion");
  if (interfaceSizeText) interfaceSizeText->text = PlayerSettings::SizeName(PlayerSettings::Size());
}

void SettingBtn::FullScreenSwitch() {
  VibratorManager::Trigger(*this, kSelection);
  UiSounds::Click();
  engine::Engine* running = GetNode().GetEngine();
  if (!running) return;
  // Flips the live state, not the pref: if 0 is stored but the window is already full screen, a
  // press turns it off instead of asking for full screen again.
  PlayerSettings::SetFullScreen(*running, !running->application.fullscreen);
  ShowSettings();
}

void SettingBtn::ReducedMotionSwitch() {
  VibratorManager::Trigger(*this, kSelection);
  UiSounds::Click();
  PlayerSettings::SetReducedMotion(!PlayerSettings::ReducedMotion());
  ShowSettings();
}

void SettingBtn::InterfaceSizeSwitch() {
  VibratorManager::Trigger(*this, kSelection);
  UiSounds::Click();
  // The step starts from the stored size, so pressing at Large stores Small and resizes the canvas
  // before the label is refreshed.
  PlayerSettings::SetSize(PlayerSettings::NextSize(PlayerSettings::Size()));
  ShowSettings();
}

void SettingBtn::ShowIcon(engine::Image* icon,
                          const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                          std::int32_t value, const char* which) {
  if (!icon) return;
  // The negative test must come before the cast, which would turn -1 into a huge index. With a
  // single sprite, value 1 fails the size test, and the icon keeps its old picture.
  if (value < 0 || static_cast<std::size_t>(value) >= sprites.size()) {
    engine::Log::Error("SettingBtn on \"" + GetNode().Path() + "\": no " + which +
                       " icon for switch value " + std::to_string(value) +
                       "; configure two sprites (off, on)");
    return;
  }
  icon->sprite = sprites[static_cast<std::size_t>(value)];
}

void SettingBtn::ShowPanel() {
  UiSounds::Click();
  // Refreshed before the panel is activated, so changes made while it was closed are already in
  // place when it appears.
  ShowSettings();
  if (Panel) Panel->SetActive(true);
}

void SettingBtn::HidePanel() {
  if (Panel) Panel->SetActive(false);
}

void SettingBtn::ClosePanel() {
  UiSounds::Click();
  HidePanel();
}

void SettingBtn::ShowChildBtn() {
  VibratorManager::Trigger(*this, kSelection);
}

void SettingBtn::SoundSwitch() {
  VibratorManager::Trigger(*this, kSelection);
  // The click goes first, so it is heard when sound goes off, not when it comes on.
  UiSounds::Click();
  if (!audioManager) return;
  // Subtracting from 1 swaps 0 and 1, which relies on the switch holding no other value. The icon
  // then uses the value read back from the manager.
  audioManager->soundSwitch(1 - audioManager->soundSwitch());
  ShowIcon(soundIcon.Get(), soundSprites, audioManager->soundSwitch(), "sound");
}

void SettingBtn::AssistsSwitch() {
  VibratorManager::Trigger(*this, kSelection);
  UiSounds::Click();
  AssistsSetting::Toggle(OwnEngine());
  ShowIcon(assistsIcon.Get(), assistsSprites, AssistsSetting::IsOn() ? 1 : 0, "assists");
}

void SettingBtn::VibratorSwitch() {
  // The buzz is requested before the switch flips, so it is triggered under the old setting.
  VibratorManager::Trigger(*this, kSelection);
  UiSounds::Click();
  if (!audioManager) return;
  audioManager->vibratorSwitch(1 - audioManager->vibratorSwitch());
  ShowIcon(vibratorIcon.Get(), vibratorSprites, audioManager->vibratorSwitch(), "vibrator");
}

bool SettingBtn::Back() {
  // Testing the whole hierarchy means a panel under an inactive parent counts as closed, and the
  // key is reported as unused.
  if (!Panel || !Panel->ActiveInHierarchy()) return false;
  ClosePanel();
  return true;
}

}  // namespace game
