// The mixer backend on SDL's dummy audio device: the background music (a
// looping clip from a file) streams from its file, one at a time, with its
// volume and pause kept in step; everything else plays on channels.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/audio/MixerAudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

namespace {

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  std::string error;
  auto clip = engine::AudioClip::LoadWav(
      (std::filesystem::path(PLUGS_CONTENT_DIR) / "audio" / name).string(), error);
  EXPECT_NE(clip, nullptr) << error;
  return clip;
}

engine::AudioVoice Voice(std::uint64_t id, std::shared_ptr<const engine::AudioClip> clip,
                         bool loop) {
  engine::AudioVoice voice;
  voice.id = id;
  voice.clip = std::move(clip);
  voice.loop = loop;
  voice.volume = 0.5f;
  return voice;
}

TEST(MixerAudioBackendTest, OneLoopingClipStreamsAsMusicAndTheRestPlayOnChannels) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  app::MixerAudioBackend backend;
  if (backend.IsSilent()) GTEST_SKIP() << "no dummy audio device";
  const auto music = Clip("DefaultBgm.wav");
  const auto other = Clip("VictorBGM.wav");
  const auto click = Clip("ClickPlug.wav");
  ASSERT_TRUE(music && other && click);

  backend.StartVoice(Voice(1, music, true));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0) << "the music is on no channel";
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  // A second looping clip while the music plays, and a one-shot: channels.
  backend.StartVoice(Voice(2, other, true));
  backend.StartVoice(Voice(3, click, false));
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(backend.PlayingVoices(), 3u);

  engine::AudioVoice paused = Voice(1, music, true);
  paused.paused = true;
  backend.UpdateVoice(paused);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  // The whole game resuming does not wake music its voice paused.
  backend.PauseAll(true);
  backend.PauseAll(false);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  paused.paused = false;
  paused.volume = 1.0f;
  backend.UpdateVoice(paused);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

  backend.StopVoice(1);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(backend.PlayingVoices(), 2u);
  // With the music slot free again, the next looping clip takes it.
  backend.StartVoice(Voice(4, music, true));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

}  // namespace
