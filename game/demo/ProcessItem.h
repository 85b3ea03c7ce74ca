#pragma once
// A trigger zone of the area unlocks: when the player walks into it, it
// finishes its part of its stage (stored as no longer shown) and tells the
// process and unlock managers. It also takes the arrow mark down once the
// player reaches it.
//
// Decision: a zone that is already hidden does nothing when unlocked again
// (two player colliders entering in one physics step, or a second call), so a
// stage can never advance twice for one zone.

#include "engine/core/Component.h"
#include "game/progression/ProcessEnum.h"

namespace game {

class ProcessItem : public engine::Component {
  COMPONENT_TYPE(ProcessItem)

 public:
  /// The stage this zone belongs to.
  ProcessEnum processID = ProcessEnum::None;
  /// Whether the camera glances at this zone when it appears.
  bool cameraFollow = true;
  /// Whether the arrow mark points at this zone when it appears.
  bool arrowGuide = true;
  /// Whether walking in unlocks the zone.
  bool triggerEnable = false;

  /// Creation: joins the process manager's zones.
  void Awake() override;
  /// The player entered: arrow down, and unlock when the zone allows it.
  void OnTriggerEnter(engine::Collider& other) override;

  /// Stores the zone as done and announces its stage.
  void UnLock();
};

}  // namespace game
