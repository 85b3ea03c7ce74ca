/*
 * Loads a small scene from JSON text, finds its audio manager through the registry and checks what
 * its sources, switches and log lines do on request. The stored "sound" and "vibrator" values feed
 * the manager's switches, and the switches decide whether a request is heard or felt. Time moves
 * only when a test runs frames, so calls made in a row all happen while a clip just started is
 * still playing. Clip lengths and frame counts are therefore chosen together.
 */
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HapticsService.h"
#include "engine/core/Engine.h"
#include "engine/standard/EngineComponents.h"
#include "engine/storage/PrefsStore.h"
#include "game/GameComponents.h"
#include "game/audio/AudioResource.h"
#include "game/audio/SoundManagerExtensions.h"
#include "game/audio/VibratorManager.h"
#include "game/core/FuncManager.h"
#include "support/GameSceneFileTest.h"
#include "support/RemovedOnCopy.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::LogCapture;
using engine::LogLevel;
using engine::Node;

// The audio manager as the main scene places it: below the registry, with one
// music source and one effect source, the clip table filled by kind names.
constexpr const char* kScene = R"({
  "name": "Main",
  "nodes": [
    {"name": "FuncManager", "components": [{"type": "FuncManager"}], "children": [
      {"name": "Audio", "components": [
        {"type": "AudioManager"},
        {"type": "AudioResource",
         "bgmSoundRes": [{"AudioClipType": "DefaultBgm", "AudioClip": "bgm"}],
         "audioClipRes": [{"AudioClipType": "ClickPlug", "AudioClip": "click"},
                          {"AudioClipType": "SwitchOn", "AudioClip": "switch"},
                          {"AudioClipType": "ClickPlug", "AudioClip": "switch"}]}],
       "children": [
        {"name": "BgmAudioSource", "children": [
          {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false}]},
          {"name": "GetItem", "components": [{"type": "AudioSource", "playOnAwake": false,
                                              "clip": "switch", "volume": 0.25}]}]},
        {"name": "EffectAudioSource", "children": [
          {"name": "Effect", "components": [{"type": "AudioSource", "playOnAwake": false}]}]}
      ]},
      {"name": "Vibrator", "components": [{"type": "VibratorManager"}]}
    ]}
  ]
})";

// Fills the clip library in its constructor, before a test can load a scene, because the scene's
// tables refer to clips by these names.
class AudioManagerTest : public testsupport::GameSceneFileTest {
 protected:
  AudioManagerTest() {
    // The music lasts 30 seconds, far past the frames run here, while the effects last half a
    // second so that a test can wait for their end.
    library.Add("bgm", AudioClip::Create("bgm", 30.0f));
    library.Add("click", AudioClip::Create("click", 0.5f));
    library.Add("switch", AudioClip::Create("switch", 0.5f));
  }

  // The scene text must hold a FuncManager with an AudioManager below it, since the manager is
  // fetched from the registry and not from the scene tree. The checks are EXPECT because gtest's
  // ASSERT macros need a function that returns void.
  AudioManager& Load(const std::string& text = kScene) {
    const engine::SceneLoadResult result = loader.LoadSceneText(text, "Main.json");
    EXPECT_TRUE(result) << result.error;
    AudioManager* audio = FuncManager::GetManager<AudioManager>();
    EXPECT_NE(audio, nullptr);
    return *audio;
  }

  engine::PrefsStore& Prefs() { return engine::PrefsStore::Current(); }
  Node& EffectParent() { return *engine.GetScene().Find("FuncManager/Audio/EffectAudioSource"); }
};

TEST_F(AudioManagerTest, AFreshInstallHasSoundAndVibrationOnAndLoopsTheDefaultMusicAtHalfVolume) {
  AudioManager& audio = Load();
  EXPECT_EQ(audio.soundSwitch(), 1);
  EXPECT_EQ(audio.vibratorSwitch(), 1);
  // The sizes are asserted since the indexing below relies on them. Index 0 is "Music" and index 1
  // is "GetItem", the order of the children in the scene; later tests use the same indices.
  ASSERT_EQ(audio.bgmAudioSources.size(), 2u);
  ASSERT_EQ(audio.effectAudioSources.size(), 1u);
  const AudioSource& music = *audio.bgmAudioSources[0];
  EXPECT_TRUE(music.IsPlaying());
  ASSERT_NE(music.clip, nullptr);
  EXPECT_EQ(music.clip->name, "bgm");
  EXPECT_TRUE(music.loop);
  EXPECT_FLOAT_EQ(music.volume, 0.5f);
  EXPECT_FALSE(Prefs().HasKey("sound")) << "reading a switch stores nothing";
}

TEST_F(AudioManagerTest, BothSwitchesWriteThroughAndAreReadBackByTheNextRun) {
  struct Case {
    const char* key;
    // Setter and getter share one name, and the types of these two member pointers pick the right
    // overload in the table.
    void (AudioManager::*set)(std::int32_t);
    std::int32_t (AudioManager::*get)();
  };
  const Case cases[] = {{"sound", &AudioManager::soundSwitch, &AudioManager::soundSwitch},
                        {"vibrator", &AudioManager::vibratorSwitch, &AudioManager::vibratorSwitch}};
  AudioManager& audio = Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    (audio.*c.set)(0);
    // The fallback -5 is neither switch value, so a key that was never written cannot pass for a
    // stored 0 or 1.
    EXPECT_EQ(Prefs().GetInt(c.key, -5), 0);
    (audio.*c.set)(1);
    EXPECT_EQ(Prefs().GetInt(c.key, -5), 1);
    (audio.*c.set)(0);
    // The last value written is 0 because a fresh install reads 1: a new manager that answers 0
    // can only have it from the store.
    AudioManager fresh;  // a later run reads the stored value on first use
    EXPECT_EQ((fresh.*c.get)(), 0);
  }
}

TEST_F(AudioManagerTest, WithSoundOffNoEffectOrMusicStartsAndWhatPlaysKeepsPlaying) {
  // Stored before the scene loads, since the default music would otherwise start with it.
  Prefs().SetInt("sound", 0);
  AudioManager& muted = Load();
  for (const auto& source : muted.bgmAudioSources) EXPECT_FALSE(source->IsPlaying());

  // The second half needs music that is already playing, so a new scene is loaded with sound on
  // and only then switched off. The reference to the first manager is not used after this line.
  engine.NewScene("Again");
  Prefs().SetInt("sound", 1);
  AudioManager& audio = Load();
  audio.soundSwitch(0);
  audio.PlayAudioEffect(AudioClipType::ClickPlug, 0.2f, false);
  audio.PlayBgm(AudioClipType::DefaultBgm, 1.0f, true);
  audio.PlaySound("GetItem", true, false);
  EXPECT_FALSE(audio.effectAudioSources[0]->IsPlaying());
  EXPECT_FALSE(audio.bgmAudioSources[1]->IsPlaying());
  EXPECT_TRUE(audio.bgmAudioSources[0]->IsPlaying()) << "switching off stops nothing";
  // A muted request adds no source either; the music list keeps the two from the scene.
  EXPECT_EQ(audio.bgmAudioSources.size(), 2u);
}

TEST_F(AudioManagerTest, WhenEverySourceIsBusyTheNextEffectPlaysOnANewCopyOfTheFirst) {
  AudioManager& audio = Load();
  // A pointer to the component itself, still usable after the list of sources has grown.
  AudioSource* first = audio.effectAudioSources[0].Get();
  // An unusual volume marks the first source, so a copy can be told from a source made with
  // default settings.
  first->volume = 0.7f;
  audio.PlayAudioEffect(AudioClipType::ClickPlug, 0.2f, false);
  EXPECT_TRUE(first->IsPlaying());

  // No frame has run since the first effect began, so the only source is still busy and a second
  // one has to be made.
  audio.PlayAudioEffect(AudioClipType::SwitchOn, 1.0f, false);
  ASSERT_EQ(audio.effectAudioSources.size(), 2u);
  AudioSource* added = audio.effectAudioSources[1].Get();
  EXPECT_TRUE(added->IsPlaying());
  EXPECT_EQ(added->GetNode().Name(), "Effect");
  EXPECT_EQ(added->GetNode().Parent(), &EffectParent());
  EXPECT_EQ(added->GetNode().LocalPosition(), engine::Vec3(0.0f));
  EXPECT_FLOAT_EQ(added->volume, 0.7f) << "the copy keeps the first source's settings";
  EXPECT_FALSE(added->loop);

  // 40 frames of 0.02 s make 0.8 s, more than the 0.5 s of either clip, so both sources are idle
  // again.
  for (int i = 0; i < 40; ++i) engine.Frame(0.02);  // both half-second effects end
  audio.PlayAudioEffect(AudioClipType::ClickPlug, 1.0f, false);
  EXPECT_EQ(audio.effectAudioSources.size(), 2u) << "an idle source is reused, never a new one";
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_EQ(EffectParent().ChildCount(), 2u);
}

TEST_F(AudioManagerTest, ABusySourceWhoseCopyCannotBeMadePlaysNothingAndSaysSo) {
  AudioManager& audio = Load();
  AudioSource* first = audio.effectAudioSources[0].Get();
  // Keeps the only source busy; an idle one would simply be reused and no copy would be tried.
  audio.PlayAudioEffect(AudioClipType::ClickPlug, 0.2f, false);
  testsupport::RemovedOnCopy::Arm(first->GetNode());
  engine::LogCapture captured(engine.log);
  audio.PlayAudioEffect(AudioClipType::SwitchOn, 1.0f, false);
  EXPECT_EQ(audio.effectAudioSources.size(), 1u);
  // The failed copy leaves no stray node under the parent, and the list above gains no entry.
  EXPECT_EQ(EffectParent().ChildCount(), 1u);
  EXPECT_TRUE(captured.ContainsFragment("its copy could not be made"));
}

TEST_F(AudioManagerTest, AKindWithoutAClipPlaysNothingAndTheFirstRowOfAKindWins) {
  AudioManager& audio = Load();
  // ClickPlug has two rows in the scene, "click" first and "switch" last, and the lookup returns
  // the first.
  EXPECT_EQ(audio.audioRes->GetAudioClip(AudioClipType::ClickPlug)->name, "click");
  EXPECT_EQ(audio.audioRes->GetAudioClip(AudioClipType::Fail), nullptr);
  EXPECT_EQ(audio.audioRes->GetBgm(AudioClipType::ClickPlug), nullptr) << "music rows only";
  audio.PlayAudioEffect(AudioClipType::Fail, 1.0f, false);
  EXPECT_FALSE(audio.effectAudioSources[0]->IsPlaying());
  // The idle source was not started and no copy was added for a kind that has no row.
  EXPECT_EQ(audio.effectAudioSources.size(), 1u);
}

TEST_F(AudioManagerTest, MissingSourceParentsAreLoggedAtCreationAndLaterRequestsPlayNothing) {
  // Capturing starts before the load because the errors are logged while the scene is being
  // created.
  LogCapture log;
  const std::string scene = R"({"nodes": [
    {"name": "FuncManager", "components": [{"type": "FuncManager"}], "children": [
      {"name": "Audio", "components": [{"type": "AudioManager"}, {"type": "AudioResource",
        "audioClipRes": [{"AudioClipType": "ClickPlug", "AudioClip": "click"}]}]}]}]})";
  AudioManager& audio = Load(scene);
  // Both missing parents, music and effects, log the same text, so the lines are counted: a plain
  // search would pass with only one of them.
  int missing = 0;
  for (const auto& line : log.Lines())
    missing += line.level == LogLevel::Error && line.text == "找不到对应名字的子物体！";
  EXPECT_EQ(missing, 2);
  // Drops the lines from loading, so what is found next comes from the play request.
  log.Clear();
  audio.PlayAudioEffect(AudioClipType::ClickPlug, 1.0f, false);
  EXPECT_TRUE(log.Contains("音效播放器集合数目为0", LogLevel::Error));
}

TEST_F(AudioManagerTest, NamedMusicSourcesPlayStopAndFadeOnRequest) {
  AudioManager& audio = Load();
  AudioSource& item = *audio.bgmAudioSources[1];
  audio.PlaySound("GetItem", false, true);
  EXPECT_TRUE(item.IsPlaying());
  EXPECT_TRUE(item.loop);
  // Moves the playhead off zero, so a restart shows as 0 and an ignored request as 0.3.
  item.SetTime(0.3f);
  audio.PlaySound("GetItem", false, false);  // playing and no overlap: left alone
  EXPECT_TRUE(item.loop);
  EXPECT_FLOAT_EQ(item.Time(), 0.3f);
  audio.PlaySound("GetItem", true, false);  // overlap: played again from the start
  EXPECT_FALSE(item.loop);
  EXPECT_FLOAT_EQ(item.Time(), 0.0f);
  audio.StopSound("GetItem", false, false);
  EXPECT_FALSE(item.IsPlaying());

  // Fades to volume 1 over 0.2 s; the 12 frames below make 0.24 s, past the end of the fade but
  // short of the clip's 0.5 s.
  audio.ChangeVolume("GetItem", 1.0f, 0.2f);
  for (int i = 0; i < 12; ++i) engine.Frame(0.02);  // the half-second clip still sounds
  EXPECT_TRUE(item.IsPlaying()) << "a silent source starts when its fade starts";
  EXPECT_FLOAT_EQ(item.volume, 1.0f);

  // The switch alone leaves playing sources as they are; after Reflash both music volumes are 0.
  audio.soundSwitch(0);
  audio.Reflash();
  EXPECT_FLOAT_EQ(item.volume, 0.0f);
  EXPECT_FLOAT_EQ(audio.bgmAudioSources[0]->volume, 0.0f);

  LogCapture log;
  // Sound is still off here, yet the unknown name is reported, so a muted game does not hide a
  // misspelt source.
  audio.PlaySound("NoSuchSource", true, false);
  EXPECT_TRUE(log.ContainsFragment("no music source named \"NoSuchSource\""));
}

TEST_F(AudioManagerTest, PlayBySwitchSetsTheLoopFlagAndPlays) {
  AudioManager& audio = Load();
  AudioSource& item = *audio.bgmAudioSources[1];
  // Takes the source itself, so neither the manager's name lookup nor its sound switch is part of
  // this call.
  SoundManagerExtensions::PlayBySwitch(item, true);
  EXPECT_TRUE(item.IsPlaying());
  EXPECT_TRUE(item.loop);
}

TEST_F(AudioManagerTest, VibrationNeedsTheServiceAndTheSwitchOnWhateverTheKind) {
  struct Case {
    int vibratorSwitch;
    bool serviceEnabled;
    int level;
    bool vibrates;
  };
  // Levels 0 and 6 are the lowest and highest that vibrate here; 7 and -1 stay silent with
  // everything on. Either the switch or the service being off is enough to silence a level that
  // would otherwise work.
  const Case cases[] = {
      {1, true, 0, true},  {1, true, 1, true},   {1, true, 6, true},  {0, true, 0, false},
      {0, true, 1, false}, {1, false, 1, false}, {1, true, 7, false}, {1, true, -1, false},
  };
  AudioManager& audio = Load();
  auto& haptics = engine.Service<engine::HapticsService>();
  for (const Case& c : cases) {
    SCOPED_TRACE("switch " + std::to_string(c.vibratorSwitch) + ", service " +
                 (c.serviceEnabled ? "on" : "off") + ", level " + std::to_string(c.level));
    audio.vibratorSwitch(c.vibratorSwitch);
    haptics.hapticsEnabled = c.serviceEnabled;
    // Empties the record, so a vibration from an earlier row is not counted in this one.
    haptics.ClearPlayed();
    VibratorManager::Trigger(audio, c.level);
    if (c.vibrates) {
      ASSERT_EQ(haptics.Played().size(), 1u);
      // The haptic kind played has the same number as the level asked for.
      EXPECT_EQ(static_cast<int>(haptics.Played()[0]), c.level);
    } else {
      EXPECT_TRUE(haptics.Played().empty());
    }
  }
}

}  // namespace
}  // namespace game
