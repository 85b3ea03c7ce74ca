#pragma once
// Keeps the sound device in step with the scene's audio sources. Sources join
// the service when they are enabled on an active node and leave when
// disabled, so the frame never searches the scene for them. At the end of
// every frame it goes through the sources in hierarchy order, tells the
// backend which voices started, changed (volume, pitch, loop, pause) or went
// away since the last frame, then advances every source by the frame's real
// time. A voice that ends by itself is reported stopped on the following
// frame. A frame in which no voice starts allocates nothing. Without a backend
// of its own it uses NullAudioBackend.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/EngineService.h"
#include "engine/core/ServedList.h"

namespace engine {

class AudioSource;
class Engine;

class AudioService : public EngineService {
 public:
  /// A service for `engine`; a null backend means NullAudioBackend. Sources
  /// already enabled in the engine's scene join at once.
  explicit AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);

  /// Replaces the backend (the front end installs its mixer at start-up); voices
  /// the old one was playing are started again on the new one next frame.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  /// The backend in use.
  AudioBackend& Backend() const { return *backend_; }
  /// Sets the volume (0..1) of a mixer group; its playing voices change on the next frame.
  void SetGroupVolume(AudioGroup group, float volume);
  /// The volume of a mixer group (1 until set).
  float GroupVolume(AudioGroup group) const;

  /// Voices the backend is playing as far as the service knows.
  std::size_t ActiveVoiceCount() const { return sent_.size(); }

  /// A source enabled on an active node starts being heard (AudioSource::OnEnable).
  void AddSource(AudioSource& source) { sources_.Add(source); }
  /// A source disabled or deactivated stops being heard (AudioSource::OnDisable).
  void RemoveSource(AudioSource& source) { sources_.Remove(source); }
  /// Sources the service keeps in step.
  std::size_t SourceCount() const { return sources_.Size(); }

  /// Reports voice changes to the backend, then advances the sources.
  void EndOfFramePhase() override;
  /// Stops every voice before the scene goes.
  void Shutdown() override;

 private:
  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  ServedList<AudioSource> sources_;
  std::map<std::uint64_t, AudioVoice> sent_;
  // Kept between frames for their storage.
  std::vector<AudioVoice> voices_;
  std::vector<std::uint64_t> soundingIds_;
  float groupVolume_[2] = {1.0f, 1.0f};
};

}  // namespace engine
