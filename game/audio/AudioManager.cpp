#include "game/audio/AudioManager.h"

namespace game {

void AudioManager::Awake() {}
std::int32_t AudioManager::soundSwitch() {
  return {};
}
void AudioManager::soundSwitch(std::int32_t /*value*/) {}
std::int32_t AudioManager::vibratorSwitch() {
  return {};
}
void AudioManager::vibratorSwitch(std::int32_t /*value*/) {}
void AudioManager::PlayAudioEffect(AudioClipType /*type*/, float /*volume*/, bool /*isLoop*/) {}
void AudioManager::PlayBgm(AudioClipType /*type*/, float /*volume*/, bool /*isLoop*/) {}
void AudioManager::PlaySound(const std::string& /*name*/, bool /*overLap*/, bool /*isLoop*/) {}
void AudioManager::StopSound(const std::string& /*name*/, bool /*overLap*/, bool /*isLoop*/) {}
void AudioManager::ChangeVolume(const std::string& /*name*/, float /*end*/, float /*duration*/) {}
void AudioManager::Reflash() {}

}  // namespace game
