#pragma once
// Keeps the sound device in step with the scene's audio sources. At the end of
// every frame it walks the enabled sources on active nodes in hierarchy order,
// tells the backend which voices started, changed (volume, pitch, loop, pause)
// or went away since the last frame, then advances every source by the
// frame's real time. A voice that ends by itself is reported stopped on the
// following frame. Without a backend of its own it uses NullAudioBackend.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineService.h"

namespace engine {

class Engine;

class AudioService : public EngineService {
 public:
  /// A service for `engine`; a null backend means NullAudioBackend.
  explicit AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);

  /// Replaces the backend (the front end installs its mixer at start-up); voices
  /// the old one was playing are started again on the new one next frame.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  /// The backend in use.
  AudioBackend& Backend() const { return *backend_; }
  /// Voices the backend is playing as far as the service knows.
  std::size_t ActiveVoiceCount() const { return sent_.size(); }

  /// Reports voice changes to the backend, then advances the sources.
  void EndOfFramePhase() override;
  /// Stops every voice before the scene goes.
  void Shutdown() override;

 private:
  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::uint64_t, AudioVoice> sent_;
};

}  // namespace engine
