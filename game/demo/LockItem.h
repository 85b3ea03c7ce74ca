#pragma once
// A scene object tied to a stage of the area unlocks: it appears (with a
// shake) when its stage is finished and stays shown across restarts. Its
// unlock callbacks run when it is unlocked, and again when a shown object is
// restored at start-up; its own first callback shakes it only at the moment
// of unlocking. Unlocking it (UnLock) hides it again and tells the
// sub-unlock manager to show what it held back.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/progression/ProcessEnum.h"

namespace game {

class LockItem : public engine::Component {
  COMPONENT_TYPE(LockItem)

 public:
  /// The stage whose end shows this object.
  ProcessEnum processID = ProcessEnum::None;
  /// Called when the object is unlocked or restored (wired in code).
  std::vector<std::function<void()>> unLockCallback;

  /// Creation: joins the unlock manager and adds its own shake step.
  void Awake() override;
  /// Teardown: drops every callback.
  void OnDestroy() override;

  /// Hides the object for good and announces its stage to the sub-unlock manager.
  void UnLock();
  /// Runs every unlock callback in order.
  void RunUnLockCallbacks();
  /// The appear shake: a 0.5 s scale shake settling back to scale 1.
  void Shake();
};

}  // namespace game
