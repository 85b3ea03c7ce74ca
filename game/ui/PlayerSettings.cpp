/*
 * Nothing is cached here: a getter reads DataStorage on every call, so the stored prefs stay the
 * one source of truth. Most setters write the pref first and then push the result into the
 * engine's audio service, its application state or the canvas scaler. Apply makes the same pushes
 * from what is stored, without writing anything. Reduced motion is only stored, and takes effect
 * when other code next asks for it.
 */
#include "game/ui/PlayerSettings.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void ApplyVolume(engine::Engine& engine, engine::AudioGroup group, float volume) {
  if (auto* audio = engine.FindService<engine::AudioService>())
    audio->SetGroupVolume(group, volume);
}

void ApplySize(PlayerSettings::InterfaceSize size) {
  // The interface canvas is the one the panel registry sits on.
  UIManager* ui = UIManager::Instance();
  // With no UIManager or no scaler on its node nothing is resized, but the stored size stays and a
  // later Apply can still use it.
  if (auto* scaler = ui ? ui->GetNode().GetComponent<engine::CanvasScaler>() : nullptr)
    scaler->referenceResolution = PlayerSettings::ReferenceFor(size);
}

}  // namespace

float PlayerSettings::MusicVolume() {
  return DataStorage::GetFloatInRange(NameCode::PreMusicVolume, 1.0f, 0.0f, 1.0f);
}

void PlayerSettings::SetMusicVolume(engine::Engine& engine, float volume) {
  DataStorage::SaveFloat(NameCode::PreMusicVolume, volume);
  // The volume is read back through the getter, so the mixer gets the clamped value: storing 1.5
  // sends 1.0, just as Apply would later.
  ApplyVolume(engine, engine::AudioGroup::Music, MusicVolume());
}

float PlayerSettings::EffectsVolume() {
  return DataStorage::GetFloatInRange(NameCode::PreEffectsVolume, 1.0f, 0.0f, 1.0f);
}

void PlayerSettings::SetEffectsVolume(engine::Engine& engine, float volume) {
  DataStorage::SaveFloat(NameCode::PreEffectsVolume, volume);
  ApplyVolume(engine, engine::AudioGroup::Effects, EffectsVolume());
}

bool PlayerSettings::FullScreen() {
  return DataStorage::GetIntInRange(NameCode::PreFullScreen, 0, 0, 1) == 1;
}

void PlayerSettings::SetFullScreen(engine::Engine& engine, bool on) {
  DataStorage::SaveInt(NameCode::PreFullScreen, on ? 1 : 0);
  engine.application.fullscreen = on;
}

bool PlayerSettings::ReducedMotion() {
  return DataStorage::GetIntInRange(NameCode::PreReducedMotion, 0, 0, 1) == 1;
}

void PlayerSettings::SetReducedMotion(bool on) {
  DataStorage::SaveInt(NameCode::PreReducedMotion, on ? 1 : 0);
}

PlayerSettings::InterfaceSize PlayerSettings::Size() {
  // The bounds 0 to 2 are what make this cast valid. A new size needs a higher upper bound here
  // and a case in each switch below.
  return static_cast<InterfaceSize>(
      DataStorage::GetIntInRange(NameCode::PreInterfaceSize, 1, 0, 2));
}

void PlayerSettings::SetSize(InterfaceSize size) {
  DataStorage::SaveInt(NameCode::PreInterfaceSize, static_cast<int>(size));
  ApplySize(size);
}

PlayerSettings::InterfaceSize PlayerSettings::NextSize(InterfaceSize size) {
  switch (size) {
    case InterfaceSize::Small:
      return InterfaceSize::Normal;
    case InterfaceSize::Normal:
      return InterfaceSize::Large;
    case InterfaceSize::Large:
      break;
  }
  // Large leaves the switch and lands here, which closes the cycle; a value outside the enum also
  // restarts at Small.
  return InterfaceSize::Small;
}

const char* PlayerSettings::SizeName(InterfaceSize size) {
  switch (size) {
    case InterfaceSize::Small:
      return "Small";
    case InterfaceSize::Normal:
      return "Normal";
    case InterfaceSize::Large:
      return "Large";
  }
  return "Normal";
}

engine::Vec2 PlayerSettings::ReferenceFor(InterfaceSize size) {
  // The canvas follows the width: 1080 wide is the size the panels were made for.
  switch (size) {
    case InterfaceSize::Small:
      // Each pair keeps roughly 16:9. By width, Small draws at 1080/1200 = 0.9 of the normal scale
      // and Large at 1080/1000 = 1.08.
      return {1200.0f, 2133.0f};
    case InterfaceSize::Normal:
      return {1080.0f, 1920.0f};
    case InterfaceSize::Large:
      return {1000.0f, 1778.0f};
  }
  return {1080.0f, 1920.0f};
}

void PlayerSettings::Apply(engine::Engine& engine) {
  ApplyVolume(engine, engine::AudioGroup::Music, MusicVolume());
  ApplyVolume(engine, engine::AudioGroup::Effects, EffectsVolume());
  engine.application.fullscreen = FullScreen();
  ApplySize(Size());
}

}  // namespace game
