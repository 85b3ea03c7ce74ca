/*
 * Turns voices into SDL_mixer playback. StartVoice first offers a voice to the single music stream
 * and otherwise plays a cached chunk on a free channel, and UpdateVoice and StopVoice then find it
 * by its id. channelOf_ and voiceOn_ mirror each other and must change together. Clips are cached
 * by address, so held_ keeps a share of each started clip for the backend's lifetime, and no other
 * clip can take over that address.
 */
#include "app/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace app {

namespace {

constexpr int kFirstChannels = 32;

// Clamps to 0..1 and rounds to the mixer's 0..128 scale: 0.7 gives 89.6 + 0.5, cut to 90.
int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
  audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audioStarted_ || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Log::Info(std::string("no audio device (") + SDL_GetError() +
                      "): the game runs silent");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kFirstChannels);
  // The device may run at another rate or channel count than asked for, and ChunkFor converts
  // samples to what is reported here.
  Mix_QuerySpec(&deviceFrequency_, &deviceFormat_, &deviceChannels_);
}

MixerAudioBackend::~MixerAudioBackend() {
  if (open_) {
    // Playback halts before music and chunks are freed, and both are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, music] : music_)
      if (music) Mix_FreeMusic(music);
    for (auto& [clip, entry] : clips_)
      if (entry.chunk) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
  }
  // Tracked apart from open_, because the subsystem can start and the device still fail to open.
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const engine::AudioClip& clip) {
  // A failed load is cached too, as a null chunk, so its error is logged once per clip.
  if (const auto it = clips_.find(&clip); it != clips_.end()) return it->second.chunk;
  Clip& entry = clips_[&clip];
  if (!clip.file.empty()) {
    entry.chunk = Mix_LoadWAV(clip.file.c_str());
  } else if (!clip.samples.empty()) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.frequency,
                          deviceFormat_, static_cast<Uint8>(deviceChannels_),
                          deviceFrequency_) >= 0) {
      const std::size_t bytes = clip.samples.size() * sizeof(float);
      cvt.len = static_cast<int>(bytes);
      // Conversion happens in place, so the buffer must hold the largest intermediate size: 1000
      // bytes with a len_mult of 4 need 4000.
      entry.converted.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
      std::memcpy(entry.converted.data(), clip.samples.data(), bytes);
      cvt.buf = entry.converted.data();
      // The chunk borrows this buffer without copying it, so the converted bytes must stay in the
      // entry as long as the chunk lives.
      if (SDL_ConvertAudio(&cvt) == 0)
        entry.chunk = Mix_QuickLoad_RAW(entry.converted.data(), static_cast<Uint32>(cvt.len_cvt));
    }
  }
  if (!entry.chunk)
    engine::Log::Error("sound '" + clip.name + "' cannot be played (" + SDL_GetError() +
                       "); check its WAV file" + (clip.file.empty() ? "" : " " + clip.file));
  return entry.chunk;
}

void MixerAudioBackend::ForgetChannel(int channel) {
  if (const auto it = voiceOn_.find(channel); it != voiceOn_.end()) {
    channelOf_.erase(it->second);
    voiceOn_.erase(it);
  }
}

bool MixerAudioBackend::StartMusic(const engine::AudioVoice& voice) {
  const engine::AudioClip& clip = *voice.clip;
  // Id 0 marks a free stream, so a second looping file clip falls through to a channel.
  if (!voice.loop || voice.oneShot || clip.file.empty() || musicVoice_ != 0) return false;
  auto it = music_.find(&clip);
  if (it == music_.end()) it = music_.emplace(&clip, Mix_LoadMUS(clip.file.c_str())).first;
  // A file the stream cannot open is decoded whole instead, as any other clip.
  if (!it->second || Mix_PlayMusic(it->second, -1) != 0) return false;
  musicVoice_ = voice.id;
  musicPaused_ = voice.paused;
  Mix_VolumeMusic(MixerVolume(voice.volume));
  if (voice.paused) Mix_PauseMusic();
  return true;
}

void MixerAudioBackend::StartVoice(const engine::AudioVoice& voice) {
  if (!open_ || !voice.clip) return;
  held_.emplace(voice.clip.get(), voice.clip);
  if (StartMusic(voice)) return;
  Mix_Chunk* chunk = ChunkFor(*voice.clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: make room rather than drop the sound.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
    channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
  }
  if (channel < 0) return;
  ForgetChannel(channel);  // its earlier voice ended by itself
  channelOf_[voice.id] = channel;
  voiceOn_[channel] = voice.id;
  Mix_Volume(channel, MixerVolume(voice.volume));
  if (voice.paused) Mix_Pause(channel);
}

void MixerAudioBackend::UpdateVoice(const engine::AudioVoice& voice) {
  if (voice.id == musicVoice_ && musicVoice_ != 0) {
    Mix_VolumeMusic(MixerVolume(voice.volume));
    // Compared with the voice's own last pause, so an update without a change leaves music held by
    // PauseAll alone.
    if (voice.paused != musicPaused_) {
      if (voice.paused)
        Mix_PauseMusic();
      else
        Mix_ResumeMusic();
      musicPaused_ = voice.paused;
    }
    return;
  }
  const auto it = channelOf_.find(voice.id);
  if (it == channelOf_.end()) return;
  const int channel = it->second;
  Mix_Volume(channel, MixerVolume(voice.volume));
  if (voice.paused && !Mix_Paused(channel)) Mix_Pause(channel);
  if (!voice.paused && Mix_Paused(channel)) Mix_Resume(channel);
}

void MixerAudioBackend::PauseAll(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    if (!musicPaused_) Mix_ResumeMusic();
  }
}

void MixerAudioBackend::StopVoice(std::uint64_t voiceId) {
  if (voiceId == musicVoice_ && musicVoice_ != 0) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    musicPaused_ = false;
    return;
  }
  const auto it = channelOf_.find(voiceId);
  // A voice whose channel was reused is no longer in the map, so a late stop cannot cut off the
  // newer sound.
  if (it == channelOf_.end()) return;
  const int channel = it->second;
  Mix_HaltChannel(channel);
  voiceOn_.erase(channel);
  channelOf_.erase(it);
}

}  // namespace app
