/*
 * Starts and updates store the latest copy of a voice in voices_, and stops remove it. Each of
 * these calls also goes through Record into events_, so one member shows the present and the other
 * the history.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {
// The 1025th call drops the oldest 512 in one go and leaves 513, so the costly erase at the
// vector's front is rare.
constexpr std::size_t kMaxEvents = 1024;
}

void NullAudioBackend::Record(Event event) {
  // Long headless runs must not grow without bound: keep the newest calls.
  if (events_.size() >= kMaxEvents)
    events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back(std::move(event));
}

void NullAudioBackend::StartVoice(const AudioVoice& voice) {
  voices_[voice.id] = voice;
  Record(
      {Event::Kind::Start, voice.id, voice.clip ? voice.clip->name : std::string(), voice.volume});
}

void NullAudioBackend::UpdateVoice(const AudioVoice& voice) {
  voices_[voice.id] = voice;
  Record(
      {Event::Kind::Update, voice.id, voice.clip ? voice.clip->name : std::string(), voice.volume});
}

void NullAudioBackend::StopVoice(std::uint64_t voiceId) {
  std::string clip;
  if (const auto it = voices_.find(voiceId); it != voices_.end()) {
    // The name has to be copied before the erase, which destroys the stored voice.
    if (it->second.clip) clip = it->second.clip->name;
    voices_.erase(it);
  }
  Record({Event::Kind::Stop, voiceId, clip, 0.0f});
}

std::vector<std::string> NullAudioBackend::StartedClips() const {
  std::vector<std::string> out;
  for (const Event& e : events_)
    if (e.kind == Event::Kind::Start) out.push_back(e.clip);
  return out;
}

}  // namespace engine
