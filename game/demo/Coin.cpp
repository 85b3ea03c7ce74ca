/*
 * Takes a coin from the player's touch to the credited balance. A trigger contact starts the
 * sparkle and a group of tweens on the coin, and the end of the rise tween hands over to the
 * flight, which hides the coin and passes the wallet a callback for the landing. The collected
 * flag, set before any of this, turns away later contacts.
 */
#include "game/demo/Coin.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "game/audio/AudioManager.h"
#include "game/coins/CoinManager.h"
#include "game/common/ExtendTools.h"
#include "game/common/NameCode.h"
#include "game/core/FuncManager.h"

namespace game {

namespace {
constexpr float kShrunkScale = 0.5f;
constexpr float kRiseHeight = 2.5f;
}  // namespace

void Coin::Start() {
  spark = GetNode().GetComponentInChildren<engine::ParticleSystem>();
}

void Coin::OnTriggerEnter(engine::Collider& other) {
  if (*collected_ || other.GetNode().Tag() != NameCode::Player) return;
  Collect(other.GetNode());
}

void Coin::Collect(engine::Node& collector) {
  *collected_ = true;
  // Switches off every collider on this node, so the coin causes no further contacts while it
  // animates.
  for (engine::Collider* trigger : GetNode().GetComponents<engine::Collider>())
    trigger->SetEnabled(false);
  if (spark) ExtendTools::SelfPlay(*spark);
  engine::TweenEngine& tweens = engine::TweenEngine::Of(*this);
  engine::Node& coin = GetNode();
  // With time at 0.2 the rise lasts 0.2 s and one spin loop 0.6 s, so the coin has turned about
  // 120 degrees when FlyToBalance kills the spin.
  tweens.Scale(coin, kShrunkScale, time);
  *spin_ = tweens.RotateLocal(coin, engine::Vec3(0.0f, 360.0f, 0.0f), 3.0f * time)
               .SetRelative()
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Incremental);
  engine::Ref<engine::Node> follow(&collector);
  engine::Ref<engine::Node> self(&coin);
  engine::Ref<Coin> component(this);
  tweens.MoveAxis(coin, engine::Axis::Y, coin.Position().y + kRiseHeight, time)
      .OnUpdate([follow, self] {
        // The tween drives y; this step overwrites z only, so the coin keeps pace with the
        // collector along z and keeps its x.
        if (!follow || !self) return;
        engine::Vec3 at = self->Position();
        at.z = follow->Position().z;
        self->SetPosition(at);
      })
      .OnComplete([component] {
        if (component) component->FlyToBalance();
      });
}

void Coin::FlyToBalance() {
  // The coin is gone from the world: its spin would run on unseen for ever.
  spin_->Kill();
  GetNode().SetActive(false);
  auto landed = [] {
    // The wallet is looked up again on landing because it may have gone during the flight.
    if (CoinManager* wallet = CoinManager::Instance()) wallet->AddCoin(1.0f);
    if (!FuncManager::Instance()) return;
    if (AudioManager* audio = FuncManager::GetManager<AudioManager>())
      audio->PlaySound(NameCode::SoundGetItem, true, false);
  };
  if (CoinManager* wallet = CoinManager::Instance()) {
    wallet->ShowSingleCoin(GetNode(), landed);
    return;
  }
  landed();
}

}  // namespace game
