#pragma once
// The "tap to start" hint: it pulses gently until the first press anywhere on
// the screen, then hides itself.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Routine;
}

namespace game {

class TapToStart : public engine::Component {
  COMPONENT_TYPE(TapToStart)

 public:
  /// The hint's resting scale, taken at start.
  engine::Vec3 startScale{1.0f};

  void Start() override;
  void Update() override;

 private:
  engine::Routine Pulse();
};

}  // namespace game
