/*
 * Sets the loop flag before starting playback; the sound switch is not consulted.
 */
#include "game/audio/SoundManagerExtensions.h"

#include "engine/audio/AudioSource.h"

namespace game {

void SoundManagerExtensions::PlayBySwitch(engine::AudioSource& audioSource, bool isLoop) {
  audioSource.loop = isLoop;
  audioSource.Play();
}

}  // namespace game
