/*
 * Ties the two scene keys of a clip table row to the SoundResource members that hold them.
 */
#include "game/audio/SoundResource.h"

#include "engine/fields/FieldCodec.h"
#include "game/audio/AudioClipTypeNames.h"

namespace game {

void SoundResource::Describe(engine::StructFields<SoundResource>& fields) {
  fields.Field("AudioClipType", &SoundResource::AudioClipType)
      .Field("AudioClip", &SoundResource::AudioClip);
}

}  // namespace game
