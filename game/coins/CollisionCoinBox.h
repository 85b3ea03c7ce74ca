#pragma once
// A coin box of the walking levels. When one box celebrates, every box under
// the same parent bursts into its rainbow together; boxes without a rainbow
// are passed over.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CollisionCoinBox : public engine::Component {
  COMPONENT_TYPE(CollisionCoinBox)

 public:
  /// The rainbow burst; configured.
  engine::Ref<engine::ParticleSystem> rainbowPS;

  /// Plays the rainbow of every coin box under this box's parent, this one included.
  void PlayWinRainbow();
};

}  // namespace game
