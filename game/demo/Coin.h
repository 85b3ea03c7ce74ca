#pragma once
// A coin lying in the world, collected when the player's character walks into
// it: it sparkles, shrinks, spins and rises along with the character, then
// flies to the HUD's coin icon as a single coin. It is worth 2 coins: 1 when
// the flying coin lands and 1 more when the flight is done. A coin is taken
// once: its trigger goes off at the first contact, so neither a second player
// collider nor a touch during the animation credits it again.

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Coin : public engine::Component {
  COMPONENT_TYPE(Coin)

 public:
  /// The sparkle, the first particle system under the coin; found at start.
  engine::Ref<engine::ParticleSystem> spark;
  /// Base seconds of the collect animation.
  float time = 0.2f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Whether the coin has been taken.
  bool Collected() const { return *collected_; }

 private:
  void Collect(engine::Node& collector);
  void FlyToBalance();
  engine::ResetOnCopy<bool> collected_;
  engine::ResetOnCopy<engine::TweenHandle> spin_;
};

}  // namespace game
