/*
 * Plays effects and music through two pools of audio sources, gated by a sound switch that is
 * cached here and kept in the data store. Awake fills the pools and finds the clip table, which
 * the play calls by kind rely on; those calls look up a clip, take an idle source and start it.
 * The calls by name work on one existing music source instead and never grow a pool.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"
#include "game/audio/AudioResource.h"
#include "game/common/DataStorage.h"
#include "game/common/ExtendTools.h"
#include "game/common/NameCode.h"
#include "game/common/SearchUtils.h"

namespace game {

namespace {

// The text says that no child object with the given name was found.
constexpr const char* kNoSuchChild = "找不到对应名字的子物体！";
// The text says that the set of sound players is empty.
constexpr const char* kEmptyPool = "音效播放器集合数目为0";

// Finds a source parent by name and lists the sources on its active nodes.
engine::Node* CollectSources(engine::Node& root, const char* name,
                             std::vector<engine::Ref<engine::AudioSource>>& out) {
  engine::Node* parent = SearchUtils::LFirstOrDefault<engine::Node>(root, name);
  if (!parent) {
    engine::Log::Error(kNoSuchChild);
    return nullptr;
  }
  // Cleared only once the parent is found, so a failed search leaves the caller's list as it was.
  out.clear();
  for (engine::AudioSource* source : parent->GetComponentsInChildren<engine::AudioSource>())
    out.emplace_back(source);
  return parent;
}

}  // namespace

void AudioManager::Awake() {
  bgmAudioSourceParent = CollectSources(GetNode(), NameCode::ObjBgmAudioSource, bgmAudioSources);
  effectAudioSourceParent =
      CollectSources(GetNode(), NameCode::ObjEffectAudioSource, effectAudioSources);
  // The music volume setting reaches the music sources through their mixer group; copies
  // made when the pool grows keep it.
  for (const auto& ref : bgmAudioSources)
    if (engine::AudioSource* source = ref.Get()) source->group = engine::AudioGroup::Music;
  audioRes = GetNode().GetComponent<AudioResource>();
  // Must come last: PlayBgm needs both the music pool and the clip table set above.
  PlayBgm(AudioClipType::DefaultBgm, 0.5f, true);
}

std::int32_t AudioManager::soundSwitch() {
  // -1 marks a switch not read yet; once loaded, the cached value answers without going to the
  // store.
  if (_soundSwitch == -1) _soundSwitch = DataStorage::GetInt(NameCode::PreSound, 1);
  return _soundSwitch;
}

void AudioManager::soundSwitch(std::int32_t value) {
  // Cache and store change together, so the getter never returns an outdated value. Volumes are
  // left alone; Reflash applies the switch to them.
  _soundSwitch = value;
  DataStorage::SaveInt(NameCode::PreSound, value);
}

std::int32_t AudioManager::vibratorSwitch() {
  if (_vibratorSwitch == -1) _vibratorSwitch = DataStorage::GetInt(NameCode::PreVibrator, 1);
  return _vibratorSwitch;
}

void AudioManager::vibratorSwitch(std::int32_t value) {
  _vibratorSwitch = value;
  DataStorage::SaveInt(NameCode::PreVibrator, value);
}

void AudioManager::PlayAudioEffect(AudioClipType type, float volume, bool isLoop) {
  // Only the value 1 lets sound through, so any other stored number acts as off.
  if (soundSwitch() != 1) return;
  const AudioResource* table = audioRes.Get();
  std::shared_ptr<engine::AudioClip> clip = table ? table->GetAudioClip(type) : nullptr;
  // A kind without a clip plays nothing, and so needs no source either.
  if (!clip) return;
  engine::AudioSource* source =
      GetIdleAudioSource(effectAudioSources, effectAudioSourceParent.Get());
  if (!source) return;
  // Set on every use, because a pooled source still carries the flag from its previous sound.
  source->loop = isLoop;
  // The volume goes with this one shot and is not written to the source, unlike in PlayBgm.
  source->PlayOneShot(std::move(clip), volume);
}

void AudioManager::PlayBgm(AudioClipType type, float volume, bool isLoop) {
  if (soundSwitch() != 1) return;
  const AudioResource* table = audioRes.Get();
  std::shared_ptr<engine::AudioClip> clip = table ? table->GetBgm(type) : nullptr;
  if (!clip) return;
  // Taking an idle source means music already playing elsewhere is not stopped, so two tracks can
  // sound together unless the caller stops the first.
  engine::AudioSource* source = GetIdleAudioSource(bgmAudioSources, bgmAudioSourceParent.Get());
  if (!source) return;
  source->loop = isLoop;
  source->volume = volume;
  source->clip = std::move(clip);
  source->Play();
}

engine::AudioSource* AudioManager::MusicSourceNamed(const std::string& name, const char* caller) {
  engine::AudioSource* found = nullptr;
  int count = 0;
  // The whole list is searched instead of stopping at the first match, so a name shared by two
  // sources gives an error and null rather than an arbitrary pick.
  for (const auto& ref : bgmAudioSources) {
    engine::AudioSource* source = ref.Get();
    if (!source || source->GetNode().Name() != name) continue;
    found = source;
    ++count;
  }
  if (count == 1) return found;
  engine::Log::Error(std::string("AudioManager.") + caller + ": " +
                     (count == 0 ? "no music source" : std::to_string(count) + " music sources") +
                     " named \"" + name + "\" under \"" + NameCode::ObjBgmAudioSource +
                     "\"; exactly one is needed (rename or add the source in the scene)");
  return nullptr;
}

void AudioManager::PlaySound(const std::string& name, bool overLap, bool isLoop) {
  engine::AudioSource* source = MusicSourceNamed(name, "PlaySound");
  if (!source || (source->IsPlaying() && !overLap)) return;
  // The flag is stored even with sound off, so it already applies if ChangeVolume starts the
  // source later.
  source->loop = isLoop;
  if (soundSwitch() == 1) source->Play();
}

void AudioManager::StopSound(const std::string& name, bool /*overLap*/, bool /*isLoop*/) {
  if (engine::AudioSource* source = MusicSourceNamed(name, "StopSound")) source->Stop();
}

void AudioManager::ChangeVolume(const std::string& name, float end, float duration) {
  engine::AudioSource* found = MusicSourceNamed(name, "ChangeVolume");
  if (!found) return;
  // The tween's callbacks run after this call has returned, when the source or this manager may be
  // gone. They hold Refs and test them instead of keeping raw pointers.
  engine::Ref<engine::AudioSource> source(found);
  engine::Ref<AudioManager> self(this);
  engine::TweenEngine::Of(*this)
      .To<float>([source] { return source ? source->volume : 0.0f; },
                 [source](float v) {
                   if (source) source->volume = v;
                 },
                 end, duration, found->NodePtr())
      .OnStart([source, self] {
        // Checked when the tween starts, not when it is requested, so a switch changed in between
        // is respected.
        if (source && self && !source->IsPlaying() && self->soundSwitch() == 1) source->Play();
      });
}

void AudioManager::Reflash() {
  // The switch value itself becomes the volume: 0 mutes music that goes on playing, and 1 sets
  // full volume, replacing for instance the 0.5 Awake asked for.
  const float volume = static_cast<float>(soundSwitch());
  for (const auto& ref : bgmAudioSources)
    if (engine::AudioSource* source = ref.Get()) source->volume = volume;
}

// The returned source is not reserved. The caller has to start it before asking again, or the same
// one is handed out twice.
engine::AudioSource* AudioManager::GetIdleAudioSource(
    std::vector<engine::Ref<engine::AudioSource>>& sources, engine::Node* parent) {
  // Sources destroyed from outside no longer count.
  std::erase_if(sources, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  if (sources.empty()) {
    engine::Log::Error(kEmptyPool);
    return nullptr;
  }
  // Empty references were erased above, so each one left can be dereferenced.
  for (const auto& ref : sources)
    if (!ref->IsPlaying()) return ref.Get();

  // With two sources both playing, a third request copies the first and the pool stays at three;
  // the copy is reused once it falls silent.
  engine::AudioSource* first = sources.front().Get();
  engine::Node* copy = OwnEngine().Instantiate(first->GetNode(), parent);
  if (!copy) {
    engine::Log::Error("AudioManager: every source of \"" + first->GetNode().Name() +
                       "\" is busy and its copy could not be made (the copy removed itself as "
                       "it was made, or its parent is going away); this sound is not played");
    return nullptr;
  }
  copy->SetName(first->GetNode().Name());
  ExtendTools::LocalTranReset(*copy, parent);
  engine::AudioSource* added = copy->GetComponent<engine::AudioSource>();
  sources.emplace_back(added);
  return added;
}

}  // namespace game
