#pragma once
// One sound being played, as the audio backend hears of it: a source's clip,
// or one of its one-shots. The id stays the same from start to stop; a source
// that restarts its clip gets a new voice.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
  std::uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  /// 0..1, already multiplied by the one-shot's scale and silenced by mute.
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;
  /// Seconds into the clip: where to begin (on start) or where it is (on update).
  float time = 0.0f;
  bool oneShot = false;
};

}  // namespace engine
