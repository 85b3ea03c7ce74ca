#pragma once
// The seam between the engine and the sound device: the front end implements
// it on its mixer, NullAudioBackend stands in headless. The audio service tells
// it, once per frame, which voices start, change and stop; stopping a voice
// that has already ended by itself must be harmless.

#include <cstdint>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Begins playing a voice at voice.time seconds into its clip.
  virtual void StartVoice(const AudioVoice& voice) = 0;
  /// Volume, pitch, loop or pause of a playing voice changed.
  virtual void UpdateVoice(const AudioVoice& voice) = 0;
  /// Silences a voice for good.
  virtual void StopVoice(std::uint64_t voiceId) = 0;
};

}  // namespace engine
