#pragma once
// All sound of the game: effects and music by clip kind from the clip table on
// the same node, pools of audio sources that grow when all are busy, and the
// stored sound and vibration switches.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioClipType.h"
#include "game/core/BaseFuncManager.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioResource;

class AudioManager : public BaseFuncManager {
  COMPONENT_TYPE(AudioManager)

 public:
  std::int32_t _soundSwitch = -1;
  std::int32_t _vibratorSwitch = -1;
  engine::Ref<engine::Node> bgmAudioSourceParent;
  engine::Ref<engine::Node> effectAudioSourceParent;
  std::vector<engine::Ref<engine::AudioSource>> bgmAudioSources;
  std::vector<engine::Ref<engine::AudioSource>> effectAudioSources;
  engine::Ref<AudioResource> audioRes;

  void Awake() override;

  /// The sound switch (1 on, 0 off), read from the store on first use.
  std::int32_t soundSwitch();
  void soundSwitch(std::int32_t value);
  /// The vibration switch (1 on, 0 off), read from the store on first use.
  std::int32_t vibratorSwitch();
  void vibratorSwitch(std::int32_t value);

  /// Plays an effect once at `volume` when sound is on.
  void PlayAudioEffect(AudioClipType type, float volume, bool isLoop);
  /// Plays music on an idle music source when sound is on.
  void PlayBgm(AudioClipType type, float volume, bool isLoop);
  void PlaySound(const std::string& name, bool overLap, bool isLoop);
  void StopSound(const std::string& name, bool overLap, bool isLoop);
  void ChangeVolume(const std::string& name, float end, float duration);
  void Reflash();
};

}  // namespace game
