#pragma once
// The interface's way to play a sound effect: through the audio manager of
// the function-manager registry, quietly skipped when the scene has none (a
// panel never fails because a sound cannot play).

#include "game/audio/AudioClipType.h"

namespace game {

class UiSounds {
 public:
  UiSounds() = delete;

  /// Plays an effect once at `volume`, when an audio manager is live.
  static void Play(AudioClipType type, float volume);
  /// The button click, at full volume.
  static void Click() { Play(AudioClipType::OnClickBtn, 1.0f); }
};

}  // namespace game
