#pragma once
// All sound of the game: effects and music by clip kind from the clip table on
// the same node, pools of audio sources that grow when all are busy, and the
// stored sound and vibration switches.
//
// Switching sound off stops nothing that already plays: it only keeps new
// effects and music from starting. The source pools are found once, at
// creation, and only grow.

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
  /// Plays the one music source named `name` unless it plays already and
  /// `overLap` is false; it sounds only when sound is on.
  void PlaySound(const std::string& name, bool overLap, bool isLoop);
  /// Stops the one music source named `name`; the flags are not read.
  void StopSound(const std::string& name, bool overLap, bool isLoop);
  /// Tweens the volume of the music source named `name` to `end`, starting it
  /// if it is silent and sound is on.
  void ChangeVolume(const std::string& name, float end, float duration);
  /// Sets every music source's volume to the sound switch (0 or 1).
  void Reflash();

  /// The first source of `sources` that is silent; when all play, a copy of the
  /// first one made under `parent` and added to the list. Null for an empty list.
  engine::AudioSource* GetIdleAudioSource(std::vector<engine::Ref<engine::AudioSource>>& sources,
                                          engine::Node* parent);

 private:
  engine::AudioSource* MusicSourceNamed(const std::string& name, const char* caller);
};

}  // namespace game
