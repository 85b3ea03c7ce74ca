#pragma once
// The probe that lifts a held plug over raised things (height markers and open
// sockets) so that it glides above them instead of through them, and drops it
// back to carrying height as soon as it leaves them. It acts only while the
// pointer holds the plug.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class PlugCtrl;

class DetectionHeight : public engine::Component {
  COMPONENT_TYPE(DetectionHeight)

 public:
  /// The plug, on this node or above.
  engine::Ref<PlugCtrl> plugCtrl;

  /// Finds the plug.
  void Start() override;
  /// Over a marker or an open socket, the held plug climbs to clear it.
  void OnTriggerStay(engine::Collider& other) override;
  /// Leaving anything, the held plug drops to carrying height.
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
