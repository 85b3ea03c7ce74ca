#pragma once
// The headless audio backend: plays nothing and keeps what it was told, so
// tests and the headless runner can check which sounds would be heard.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  /// One call received.
  struct Event {
    enum class Kind { Start, Update, Stop };
    Kind kind = Kind::Start;
    std::uint64_t voiceId = 0;
    /// Name of the voice's clip (empty for stops of unknown voices).
    std::string clip;
    float volume = 0.0f;
  };

  void StartVoice(const AudioVoice& voice) override;
  void UpdateVoice(const AudioVoice& voice) override;
  void StopVoice(std::uint64_t voiceId) override;

  /// The voices started and not yet stopped, by id.
  const std::map<std::uint64_t, AudioVoice>& Voices() const { return voices_; }
  /// The calls received since the last ClearEvents (the newest 1024 at most).
  const std::vector<Event>& Events() const { return events_; }
  /// Forgets the calls received so far.
  void ClearEvents() { events_.clear(); }
  /// Names of clips started since the last ClearEvents, in order.
  std::vector<std::string> StartedClips() const;

 private:
  void Record(Event event);
  std::map<std::uint64_t, AudioVoice> voices_;
  std::vector<Event> events_;
};

}  // namespace engine
