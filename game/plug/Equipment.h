#pragma once
// The device at the far end of a plug's cable. It remembers whether it has
// power and gives a short bounce when power arrives; devices only react, the
// plug's pin switches them. Phones and other special devices derive from it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/plug/PlugState.h"

namespace game {

class Equipment : public engine::Component {
  COMPONENT_TYPE(Equipment)

 public:
  /// On while the device's plug is powered.
  PlugState plugState = PlugState::Off;
  /// The node's local scale at creation; every bounce starts and ends on it.
  engine::Vec3 initScale{1.0f};
  /// The running bounce, if any.
  engine::TweenHandle tween;

  /// Creation: remembers the resting scale.
  void Awake() override;
  /// Power arrives: on, and a bounce lasting `value` seconds.
  virtual void SwitchOn(float value);
  /// Power goes away.
  virtual void SwitchOff();
};

}  // namespace game
