#pragma once
// The burst of particles that celebrates every won level: it plays its
// particle systems whenever a RainBow notice goes out (the win sequence, the
// skip prop) and starts stopped.

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/RainBow.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class UIRainBowPanel : public BaseUIManager {
  COMPONENT_TYPE(UIRainBowPanel)

 public:
  std::vector<engine::Ref<engine::ParticleSystem>> rainPartics;

  /// Creation: listens for RainBow notices, then stops every particle system.
  void Awake() override;
  /// Stops again what played on being enabled at load.
  void Start() override;
  /// Plays every particle system, in order.
  void rainBowPlay(RainBow& rainBow);
  /// Stops every particle system.
  void rainBowStop();
};

}  // namespace game
