#pragma once
// One hole of a power strip (or of a plug that is itself a power strip). It is
// open (on the socket layer, collider on: pins can find it), closed (inert) or
// occupied (on the blocker layer, collider off: no other pin can touch it).
// Its "Hole" child shows the layout and gives the hole's direction.

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/rules/HoleType.h"
#include "game/plug/PlugState.h"

namespace engine {
class BoxCollider;
}

namespace game {

class PlugPin;

class PlugSocket : public engine::Component {
  COMPONENT_TYPE(PlugSocket)

 public:
  /// The hole layout; a power strip overwrites it for its own sockets.
  HoleType holeType = HoleType::Two;
  /// On while a plug sits in it.
  PlugState plugState = PlugState::Off;
  /// The socket's own collider, found at creation.
  engine::Ref<engine::BoxCollider> boxCollider;
  /// The pin plugged into it, or null.
  engine::Ref<PlugPin> pin;
  /// Child "Hole": its forward axis is the hole's direction.
  engine::Ref<engine::Node> hole;

  /// Creation: finds the collider and shows the hole layout.
  void Awake() override;

  /// Accepts pins again; an occupied socket stays occupied.
  void Open();
  /// Accepts nothing.
  void Close();
  /// A plug sits in it now.
  void SwitchOn(PlugPin* plugPin);
  /// Its plug left.
  void SwitchOff();
  /// Gives the hole the material of its layout.
  void SetMaterial();

 private:
  void SetColliderEnabled(bool enabled);
};

}  // namespace game
