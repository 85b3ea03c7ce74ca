/*
 * Looks up clips in two independent lists, music and effects, through one shared linear search.
 */
#include "game/audio/AudioResource.h"

namespace game {

namespace {

// Rows are tried in list order, so a duplicate kind further down is never reached.
std::shared_ptr<engine::AudioClip> FirstOfKind(const std::vector<SoundResource>& rows,
                                               AudioClipType type) {
  for (const SoundResource& row : rows)
    if (row.AudioClipType == type) return row.AudioClip;
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::AudioClip> AudioResource::GetBgm(AudioClipType type) const {
  return FirstOfKind(bgmSoundRes, type);
}

std::shared_ptr<engine::AudioClip> AudioResource::GetAudioClip(AudioClipType type) const {
  return FirstOfKind(audioClipRes, type);
}

}  // namespace game
