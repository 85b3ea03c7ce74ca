#pragma once
// Vibration: plays a haptic kind when the haptics service is on and the
// vibration switch is on.

#include "game/core/BaseFuncManager.h"

namespace game {

class VibratorManager : public BaseFuncManager {
  COMPONENT_TYPE(VibratorManager)

 public:
  /// Plays haptic kind `level` (0 Selection ... 6 Failure) if allowed, on the
  /// engine running `from` (the component asking).
  static void Trigger(const engine::Component& from, int level);
};

}  // namespace game
