#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

AudioService::AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine),
      backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
  // A service added late, or one replacing another, takes over what is enabled now.
  for (AudioSource* source : engine.GetScene().FindComponents<AudioSource>())
    if (source->IsActiveAndEnabled()) sources_.Add(*source);
}

void AudioService::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  sent_.clear();
}

void AudioService::EndOfFramePhase() {
  // Nothing here runs game code, so the source list cannot change under the loops.
  const std::vector<AudioSource*>& sources =
      sources_.InHierarchyOrder(engine_.GetScene().HierarchyRevision());
  voices_.clear();
  for (const AudioSource* source : sources) {
    const std::size_t first = voices_.size();
    source->CollectVoices(voices_);
    const float scale = GroupVolume(source->group);
    if (scale != 1.0f)
      for (std::size_t i = first; i < voices_.size(); ++i) voices_[i].volume *= scale;
  }

  // Stops first, so a mixer with few channels has them free for the starts.
  soundingIds_.clear();
  for (const AudioVoice& v : voices_) soundingIds_.push_back(v.id);
  std::sort(soundingIds_.begin(), soundingIds_.end());
  for (auto it = sent_.begin(); it != sent_.end();) {
    if (!std::binary_search(soundingIds_.begin(), soundingIds_.end(), it->first)) {
      backend_->StopVoice(it->first);
      it = sent_.erase(it);
    } else {
      ++it;
    }
  }
  for (const AudioVoice& v : voices_) {
    const auto it = sent_.find(v.id);
    if (it == sent_.end()) {
      backend_->StartVoice(v);
      sent_.emplace(v.id, v);
    } else if (it->second.volume != v.volume || it->second.pitch != v.pitch ||
               it->second.loop != v.loop || it->second.paused != v.paused) {
      backend_->UpdateVoice(v);
      it->second = v;
    }
  }

  const float seconds = engine_.time.UnscaledDeltaTime();
  for (AudioSource* source : sources) source->Advance(seconds);
}

void AudioService::SetGroupVolume(AudioGroup group, float volume) {
  // Not a number reads as silence rather than spreading into every voice.
  groupVolume_[static_cast<int>(group) == 1 ? 1 : 0] =
      volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioService::GroupVolume(AudioGroup group) const {
  return groupVolume_[static_cast<int>(group) == 1 ? 1 : 0];
}

void AudioService::Shutdown() {
  for (const auto& [id, voice] : sent_) backend_->StopVoice(id);
  sent_.clear();
}

}  // namespace engine
