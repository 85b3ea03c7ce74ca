/*
 * Plays sounds through a test engine whose audio backend records what it is told, so playback can
 * be checked without a device. The tests call a source, step whole frames, then read either the
 * source's own state, which answers at once, or the backend's voices and events, which are read
 * after a frame has run. Clips here are just a name and a length, which is enough to decide when a
 * voice ends. Two tests stand apart from the fixture: one for haptics and one that writes a WAV
 * file and reads its length back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HapticsService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "support/StandardTestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioService;
using engine::AudioSource;
using engine::Engine;
using engine::NullAudioBackend;
using Kind = engine::NullAudioBackend::Event::Kind;

// Frames of 0.125 s keep the sums exact in binary.
constexpr double kFrame = 0.125;

class AudioSourceTest : public ::testing::Test {
 protected:
  // Turns playOnAwake off so that a source sounds only when the test asks it to. The node in the
  // scene holds the component, so the returned pointer is good only until that node is destroyed.
  AudioSource* AddSource(std::shared_ptr<AudioClip> clip = nullptr, bool loop = false) {
    auto* source = engine.GetScene().CreateRoot("EffectAudioSource")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
  }
  // Eight frames make exactly one second, the length of `music`; four make the length of `click`.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  // Looks the service up on each call, so it follows a replaced service. The reference cast throws
  // if the backend is of another type, which fails the test.
  NullAudioBackend& Backend() {
    return dynamic_cast<NullAudioBackend&>(engine.Service<AudioService>().Backend());
  }
  testsupport::StandardTestEngine engine;
  std::shared_ptr<AudioClip> click = AudioClip::Create("OnClickBtn", 0.5f);
  std::shared_ptr<AudioClip> music = AudioClip::Create("DefaultBgm", 1.0f);
};

TEST_F(AudioSourceTest, PlaysForExactlyTheClipsLength) {
  struct Case {
    float length;
    bool loop;
    float pitch;
    int frames;
    bool playing;
  };
  // The rows come in pairs around the end of a clip: at pitch 1, seven frames reach 0.875 s of 1 s
  // and eight reach the end; at pitch 2, three frames cover 0.75 s of the clip and four cover all
  // of it. The looping row runs ten full passes.
  const Case cases[] = {
      {1.0f, false, 1.0f, 7, true}, {1.0f, false, 1.0f, 8, false}, {1.0f, true, 1.0f, 80, true},
      {1.0f, false, 2.0f, 3, true}, {1.0f, false, 2.0f, 4, false}, {0.0f, false, 1.0f, 1, false},
  };
  for (const Case& c : cases) {
    AudioSource* source = AddSource(AudioClip::Create("Clip", c.length), c.loop);
    source->pitch = c.pitch;
    source->Play();
    // Holds for the clip of length 0 too: it counts as playing until the first frame runs.
    EXPECT_TRUE(source->IsPlaying());
    Frames(c.frames);
    EXPECT_EQ(source->IsPlaying(), c.playing)
        << "length " << c.length << " loop " << c.loop << " pitch " << c.pitch << " after "
        << c.frames << " frames";
    // Removes the source at once, so that the next case starts with no voice left from this one.
    engine.DestroyImmediate(&source->GetNode());
  }
}

TEST_F(AudioSourceTest, LoopWrapsItsTime) {
  AudioSource* source = AddSource(music, true);
  source->Play();
  // 1.25 s into a clip of 1 s, so the time reads 0.25 s after one wrap.
  Frames(10);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
  source->loop = false;
  // Another 0.75 s takes the pass from 0.25 s to exactly its end.
  Frames(6);
  EXPECT_FALSE(source->IsPlaying()) << "turning loop off lets the current pass end";
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndIgnoreLoop) {
  // Loop is on here, yet both voices below must report loop off, or they would never end.
  AudioSource* source = AddSource(nullptr, true);
  source->PlayOneShot(click, 0.2f);
  source->PlayOneShot(music);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->clip, nullptr) << "one-shots leave the clip alone";
  engine.Frame(kFrame);
  ASSERT_EQ(Backend().Voices().size(), 2u);
  for (const auto& [id, voice] : Backend().Voices()) {
    EXPECT_TRUE(voice.oneShot);
    EXPECT_FALSE(voice.loop);
  }
  EXPECT_EQ(Backend().StartedClips(), (std::vector<std::string>{"OnClickBtn", "DefaultBgm"}));
  // The first entry is the click, which was played first; its volume argument reaches the backend
  // as given.
  EXPECT_FLOAT_EQ(Backend().Voices().begin()->second.volume, 0.2f);
  Frames(3);  // 0.5 s: the click is over, the music goes on
  EXPECT_TRUE(source->IsPlaying());
  Frames(4);  // 1.0 s
  EXPECT_FALSE(source->IsPlaying());
  // The source already reports silence at 1.0 s; the backend's list is checked after one further
  // frame.
  engine.Frame(kFrame);
  EXPECT_TRUE(Backend().Voices().empty()) << "ended voices are stopped in the backend";
}

TEST_F(AudioSourceTest, StopPauseAndRestart) {
  AudioSource* source = AddSource(music);
  source->Play();
  source->PlayOneShot(click);
  Frames(2);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // 2.5 s is longer than either clip, so a pause that let time run would show as an ended or moved
  // clip.
  Frames(20);
  EXPECT_FLOAT_EQ(source->Time(), 0.25f) << "paused time stands still";
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // Were the old position kept, the time after one more frame would be 0.375 s instead of 0.125 s.
  source->Play();
  Frames(1);
  EXPECT_FLOAT_EQ(source->Time(), 0.125f) << "Play starts the clip from its beginning";
}

TEST_F(AudioSourceTest, BackendHearsStartsChangesAndStops) {
  AudioSource* source = AddSource(music, true);
  source->volume = 0.5f;
  source->Play();
  engine.Frame(kFrame);
  // Asserted rather than expected, because the lines below index into the list and would read past
  // its end if an event were missing.
  ASSERT_EQ(Backend().Events().size(), 1u);
  EXPECT_EQ(Backend().Events()[0].kind, Kind::Start);
  EXPECT_FLOAT_EQ(Backend().Events()[0].volume, 0.5f);

  // Muting keeps the voice alive at volume 0: the backend gets an Update, not a Stop.
  source->mute = true;
  engine.Frame(kFrame);
  ASSERT_EQ(Backend().Events().size(), 2u);
  EXPECT_EQ(Backend().Events()[1].kind, Kind::Update);
  EXPECT_EQ(Backend().Events()[1].volume, 0.0f);

  source->Play();  // a restart is a new voice
  engine.Frame(kFrame);
  ASSERT_EQ(Backend().Events().size(), 4u);
  // The old voice is stopped before the new one starts, both within the same frame.
  EXPECT_EQ(Backend().Events()[2].kind, Kind::Stop);
  EXPECT_EQ(Backend().Events()[3].kind, Kind::Start);

  source->GetNode().SetActive(false);
  EXPECT_FALSE(source->IsPlaying()) << "a disabled source stops";
  // The source falls silent as soon as its node is inactive, but the backend's Stop is looked for
  // only after this frame.
  engine.Frame(kFrame);
  EXPECT_EQ(Backend().Events().back().kind, Kind::Stop);
  EXPECT_EQ(engine.Service<AudioService>().ActiveVoiceCount(), 0u);

  engine::LogCapture log;
  source->PlayOneShot(click);
  EXPECT_FALSE(source->IsPlaying()) << "an inactive source cannot play";
  EXPECT_TRUE(log.ContainsFragment("cannot play while it is disabled"));
}

// A group's volume lies over every voice of its sources, playing ones included, and
// leaves the other group alone.
TEST_F(AudioSourceTest, AGroupVolumeScalesItsOwnSourcesVoicesOnly) {
  // Source volume and group volume multiply: 0.5 times 0.5 gives the 0.25 expected for the song,
  // while the click stays at its own 0.8.
  AudioSource* song = AddSource(music, true);
  song->group = engine::AudioGroup::Music;
  song->volume = 0.5f;
  song->Play();
  AudioSource* effects = AddSource();
  effects->PlayOneShot(click, 0.8f);
  engine.Service<AudioService>().SetGroupVolume(engine::AudioGroup::Music, 0.5f);
  engine.Frame(kFrame);
  // Keyed by clip name, so the check does not depend on the order of the voices.
  std::map<std::string, float> heard;
  for (const auto& [id, voice] : Backend().Voices()) heard[voice.clip->name] = voice.volume;
  EXPECT_FLOAT_EQ(heard["DefaultBgm"], 0.25f);
  EXPECT_FLOAT_EQ(heard["OnClickBtn"], 0.8f);

  engine.Service<AudioService>().SetGroupVolume(engine::AudioGroup::Music, 0.0f);
  engine.Frame(kFrame);
  EXPECT_EQ(Backend().Events().back().kind, Kind::Update) << "a playing voice changes at once";
  EXPECT_EQ(Backend().Events().back().volume, 0.0f);
  // A volume above the range is clamped to 1 rather than stored as 7.
  engine.Service<AudioService>().SetGroupVolume(engine::AudioGroup::Effects, 7.0f);
  EXPECT_EQ(engine.Service<AudioService>().GroupVolume(engine::AudioGroup::Effects), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndCopiesStartFresh) {
  auto node = engine::Node::CreateDetached("BgmAudioSource");
  auto* source = node->AddComponent<AudioSource>();
  source->clip = music;
  // The clip was set while the node was still detached, so joining the scene enables a source that
  // already has something to play. The move empties `node`; `live` is used from here on.
  engine::Node* live = engine.GetScene().AddRoot(std::move(node));
  EXPECT_TRUE(source->IsPlaying());
  Frames(2);
  // Cleared before copying, so the copy inherits the setting and cannot start by itself. If it
  // played, the running playback must have been copied.
  source->playOnAwake = false;
  auto* copy = engine.Instantiate(*live)->GetComponent<AudioSource>();
  EXPECT_EQ(copy->clip, music) << "settings are copied";
  EXPECT_FALSE(copy->IsPlaying()) << "playback is not";
}

TEST(HapticsServiceTest, RecordsKindsOnlyWhileEnabled) {
  testsupport::StandardTestEngine engine;
  auto& haptics = engine.Service<engine::HapticsService>();
  std::vector<engine::HapticTypes> felt;
  haptics.SetDevice([&](engine::HapticTypes kind) { felt.push_back(kind); });
  haptics.Play(engine::HapticTypes::LightImpact);
  haptics.hapticsEnabled = false;
  // While disabled, a call is dropped: it reaches neither the record nor the device.
  haptics.Play(engine::HapticTypes::Selection);
  EXPECT_EQ(haptics.Played(), std::vector<engine::HapticTypes>{engine::HapticTypes::LightImpact});
  EXPECT_EQ(felt, haptics.Played());
}

TEST(AudioClipTest, ReadsTheLengthOfAWavFile) {
  const auto path = std::filesystem::temp_directory_path() / "plugs_audio_clip_test.wav";
  {
    // 0.25 s of 16-bit stereo silence at 8000 Hz, with a chunk to skip before the data.
    const std::uint32_t rate = 8000, bytes = rate * 4 / 4;
    // The enclosing block closes the stream, so the file is completely written before it is
    // loaded.
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the host's byte order, which is the little-endian order of WAV on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Counts everything after this field: 4 for "WAVE", 24 for the format chunk with its header,
    // 12 for the padded LIST chunk, 8 for the data header, then the samples.
    u32(4 + 24 + 12 + 8 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("LIST", 4);
    // The size leaves out the padding byte, so a reader must step over four bytes, not three, to
    // land on "data".
    u32(3);
    out.write("abc\0", 4);  // odd size, padded
    out.write("data", 4);
    u32(bytes);
    out.write(std::string(bytes, '\0').data(), bytes);
  }
  std::string error;
  auto clip = AudioClip::LoadWav(path.string(), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name, "plugs_audio_clip_test");
  // 8000 data bytes at 32000 bytes per second.
  EXPECT_FLOAT_EQ(clip->length, 0.25f);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 8000);

  { std::ofstream(path, std::ios::binary) << "not a sound"; }
  EXPECT_FALSE(AudioClip::LoadWav(path.string(), error));
  EXPECT_NE(error.find("not a WAV file"), std::string::npos) << error;
  std::filesystem::remove(path);
}

// Sources leave the service when disabled or destroyed, rejoin when enabled,
// and a replacement service takes over the enabled ones with their voices.
TEST_F(AudioSourceTest, TheServiceServesExactlyTheEnabledSources) {
  AudioService& service = engine.Service<AudioService>();
  AudioSource* first = AddSource(music, true);
  AudioSource* second = AddSource(music, true);
  first->Play();
  second->Play();
  engine.Frame(kFrame);
  EXPECT_EQ(service.SourceCount(), 2u);
  EXPECT_EQ(service.ActiveVoiceCount(), 2u);

  second->SetEnabled(false);
  engine.Frame(kFrame);
  EXPECT_EQ(service.SourceCount(), 1u);
  EXPECT_EQ(service.ActiveVoiceCount(), 1u);
  // The source rejoins at once, without a frame, but its old voice does not resume: the count of 0
  // voices further down relies on that.
  second->SetEnabled(true);
  EXPECT_EQ(service.SourceCount(), 2u);

  engine.Destroy(first->NodePtr());
  engine.Frame(kFrame);
  EXPECT_EQ(service.SourceCount(), 1u);
  EXPECT_EQ(service.ActiveVoiceCount(), 0u) << "the destroyed source's voice stopped";

  // Played just before the service is replaced, so the new one has to take over a source that is
  // already playing.
  second->Play();
  auto& replacement = engine.EmplaceService<AudioService>(engine);
  EXPECT_EQ(replacement.SourceCount(), 1u);
  engine.Frame(kFrame);
  EXPECT_EQ(replacement.ActiveVoiceCount(), 1u);
}

// Voices that start in the same frame reach the backend in hierarchy order,
// whatever order their sources were enabled in.
TEST_F(AudioSourceTest, VoicesStartInHierarchyOrder) {
  engine::Node* pool = engine.GetScene().CreateRoot("Pool");
  engine::Node* late = pool->CreateChild("Late");
  engine::Node* early = pool->CreateChild("Early");
  auto* lateSource = late->AddComponent<AudioSource>();
  auto* earlySource = early->AddComponent<AudioSource>();
  // Moves Early in front of Late, although Late was created, given its source and played first.
  // The clips are the same, so the volumes tell the two voices apart.
  early->SetSiblingIndex(0);
  lateSource->PlayOneShot(click, 0.25f);
  earlySource->PlayOneShot(click, 1.0f);
  engine.Frame(kFrame);
  ASSERT_EQ(Backend().Events().size(), 2u);
  EXPECT_FLOAT_EQ(Backend().Events()[0].volume, 1.0f);
  EXPECT_FLOAT_EQ(Backend().Events()[1].volume, 0.25f);
}

}  // namespace
