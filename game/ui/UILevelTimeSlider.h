#pragma once
// The level's countdown bar. Hidden at start-up and at every level end; its
// remaining time is what level results report.

#include "game/ui/BaseUIManager.h"

namespace game {

class UILevelTimeSlider : public BaseUIManager {
  COMPONENT_TYPE(UILevelTimeSlider)

 public:
  /// Full time of the bar, in seconds.
  float maxValue = 60.0f;
  /// Remaining time, in seconds.
  float currentValue = 60.0f;

  void Awake() override;
  void LShow() override;
};

}  // namespace game
