#include "engine/audio/AudioService.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

AudioService::AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine),
      backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

void AudioService::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  sent_.clear();
}

void AudioService::EndOfFramePhase() {
  std::vector<AudioSource*> sources;
  for (const auto& root : engine_.GetScene().Roots())
    for (AudioSource* source : root->GetComponentsInChildren<AudioSource>())
      if (source->Enabled()) sources.push_back(source);

  std::vector<AudioVoice> voices;
  for (const AudioSource* source : sources) source->CollectVoices(voices);

  // Stops first, so a mixer with few channels has them free for the starts.
  std::map<std::uint64_t, const AudioVoice*> now;
  for (const AudioVoice& v : voices) now[v.id] = &v;
  for (auto it = sent_.begin(); it != sent_.end();) {
    if (now.count(it->first) == 0) {
      backend_->StopVoice(it->first);
      it = sent_.erase(it);
    } else {
      ++it;
    }
  }
  for (const AudioVoice& v : voices) {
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

void AudioService::Shutdown() {
  for (const auto& [id, voice] : sent_) backend_->StopVoice(id);
  sent_.clear();
}

}  // namespace engine
