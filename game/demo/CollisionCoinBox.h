#pragma once
// A coin box of the walking levels: a grid prop (it claims its cell like any
// other prop and reads as a coin box there), and when one box celebrates,
// every box under the same parent bursts into its rainbow together; boxes
// without a rainbow are passed over.

#include "engine/core/Ref.h"
#include "game/props/CollisonBaseModel.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CollisionCoinBox : public CollisonBaseModel {
  COMPONENT_TYPE(CollisionCoinBox)

 public:
  CollisionCoinBox() { collisionType = CollisionType::CoinBox; }

  /// The rainbow burst; configured.
  engine::Ref<engine::ParticleSystem> rainbowPS;

  /// Plays the rainbow of every coin box under this box's parent, this one included.
  void PlayWinRainbow();
};

}  // namespace game
