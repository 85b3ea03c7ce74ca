#pragma once
// The clip table on the audio manager's node: which clip sounds for each sound
// kind, one list for music and one for effects, both filled in the scene.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/audio/AudioClipType.h"
#include "game/audio/SoundResource.h"

namespace game {

class AudioResource : public engine::Component {
  COMPONENT_TYPE(AudioResource)

 public:
  std::vector<SoundResource> bgmSoundRes;
  std::vector<SoundResource> audioClipRes;

  /// The music clip of the first row of that kind, or null.
  std::shared_ptr<engine::AudioClip> GetBgm(AudioClipType type) const;
  /// The effect clip of the first row of that kind, or null.
  std::shared_ptr<engine::AudioClip> GetAudioClip(AudioClipType type) const;
};

}  // namespace game
