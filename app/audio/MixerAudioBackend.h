#pragma once
// The audio backend on SDL2_mixer: every voice plays on a mixer channel of
// its own, with its volume, loop and pause kept in step by the audio service,
// except one looping clip from a file at a time (the background music), which
// the mixer streams from its file: decoded whole into the device's format, the
// 24 seconds of the default music took 17 MB, the largest block the game
// held. Other clips are decoded once, from their WAV file or from their
// samples, and kept. Without an audio device the
// game runs silent: the cause is logged once and every call does nothing.
// Pitch other than 1 is played at pitch 1 (the mixer has no resampling per
// channel), and a voice that starts part-way into its clip starts at its
// beginning.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace app {

class MixerAudioBackend : public engine::AudioBackend {
 public:
  /// Opens the audio device; on failure the backend stays silent (see IsSilent).
  MixerAudioBackend();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void StartVoice(const engine::AudioVoice& voice) override;
  void UpdateVoice(const engine::AudioVoice& voice) override;
  void StopVoice(std::uint64_t voiceId) override;

  /// Holds (true) or lets go (false) every channel at once, for a paused game.
  void PauseAll(bool paused);
  /// Whether there is no device and nothing is heard.
  bool IsSilent() const { return !open_; }
  /// Voices on a channel right now.
  std::size_t PlayingVoices() const { return channelOf_.size() + (musicVoice_ != 0 ? 1 : 0); }

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> converted;  // samples the chunk points into (clips made in code)
  };
  Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
  // The looping voice streamed as music, when it can be: true when it plays so.
  bool StartMusic(const engine::AudioVoice& voice);
  void ForgetChannel(int channel);

  bool open_ = false;
  bool audioStarted_ = false;
  int deviceFrequency_ = 44100;
  std::uint16_t deviceFormat_ = 0;
  int deviceChannels_ = 2;
  std::unordered_map<const engine::AudioClip*, std::shared_ptr<const engine::AudioClip>> held_;
  std::unordered_map<const engine::AudioClip*, Clip> clips_;
  std::unordered_map<std::uint64_t, int> channelOf_;
  std::unordered_map<int, std::uint64_t> voiceOn_;
  std::unordered_map<const engine::AudioClip*, Mix_Music*> music_;
  std::uint64_t musicVoice_ = 0;  // the voice streamed as music, 0 for none
  bool musicPaused_ = false;      // paused by its voice (not by PauseAll)
};

}  // namespace app
