#include "game/demo/FinalPart.h"

#include "engine/tween/ActionSequence.h"
#include "game/audio/AudioClipType.h"
#include "game/ui/UiSounds.h"

namespace game {

namespace {
constexpr float kCoinsAfterLid = 0.15f;
}  // namespace

void FinalPart::OpenCoinBox() {
  if (engine::Animation* lid = openAnimation.Get()) lid->Play();
  // Tied to the box: a box removed with its level throws no coins afterwards.
  engine::Ref<FinalPart> self(this);
  engine::ActionSequence::Delay(kCoinsAfterLid, [self] {
    FinalPart* box = self.Get();
    if (!box) return;
    UiSounds::Play(AudioClipType::CoinFly, 1.0f);
    for (const auto& ref : box->coinPS)
      if (engine::ParticleSystem* burst = ref.Get()) burst->Play();
  }).Start(*this);
}

}  // namespace game
