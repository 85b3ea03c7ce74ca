#include "game/ui/UiSounds.h"

#include "game/audio/AudioManager.h"
#include "game/core/FuncManager.h"

namespace game {

void UiSounds::Play(AudioClipType type, float volume) {
  // Without a registry GetManager would log on every click; a scene without
  // sound is a legitimate set-up (tests, tools), so only ask when one lives.
  if (!FuncManager::Instance()) return;
  if (AudioManager* audio = FuncManager::GetManager<AudioManager>())
    audio->PlayAudioEffect(type, volume, false);
}

}  // namespace game
