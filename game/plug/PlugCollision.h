#pragma once
// The probe that marks a plug as blocked while it overlaps a blocker (any
// collider on the blocker layer, occupied sockets included): a release or a
// snap over a blocked spot then sends the plug home instead of plugging it in.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace game {

class PlugCtrl;

class PlugCollision : public engine::Component {
  COMPONENT_TYPE(PlugCollision)

 public:
  /// The plug, on this node or above.
  engine::Ref<PlugCtrl> plugCtrl;
  /// Every box collider on an active node at or below the probe, gathered at start.
  std::vector<engine::Ref<engine::BoxCollider>> colliders;

  /// Finds the plug and the probe's own colliders.
  void Start() override;
  /// Touching a blocker marks the plug blocked.
  void OnTriggerStay(engine::Collider& other) override;
  /// Leaving a blocker clears the mark.
  void OnTriggerExit(engine::Collider& other) override;

  /// Switches the probe's own collider standing at world position `pos` on or off.
  void SetColliderActive(const engine::Vec3& pos, bool value);
};

}  // namespace game
