/*
 * Registers the audio components; the two clip lists are the only fields exposed to files, so the
 * manager's pools and switches are filled by its own code instead.
 */
#include "game/audio/RegisterAudioComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "game/audio/AudioClipTypeNames.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioResource.h"
#include "game/audio/VibratorManager.h"

namespace game {

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
  registry.Register<AudioManager>();
  registry.Register<AudioResource>()
      .Field("bgmSoundRes", &AudioResource::bgmSoundRes)
      .Field("audioClipRes", &AudioResource::audioClipRes);
  registry.Register<VibratorManager>();
}

}  // namespace game
