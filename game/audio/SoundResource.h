#pragma once
// One row of the clip table: a sound kind and the clip that sounds for it.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/audio/AudioClipType.h"

namespace engine {
template <class S>
class StructFields;
}

namespace game {

struct SoundResource {
  game::AudioClipType AudioClipType = game::AudioClipType::VictorBGM;
  std::shared_ptr<engine::AudioClip> AudioClip;

  /// Fields as scene files spell them: "AudioClipType" and "AudioClip".
  static void Describe(engine::StructFields<SoundResource>& fields);
};

}  // namespace game
