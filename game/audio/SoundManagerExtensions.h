#pragma once
// A shortcut for playing an audio source with a chosen loop flag.

namespace engine {
class AudioSource;
}

namespace game {

class SoundManagerExtensions {
 public:
  /// Sets the source's loop flag and plays its clip.
  static void PlayBySwitch(engine::AudioSource& audioSource, bool isLoop);
};

}  // namespace game
