#pragma once
// Debug switches that work in every build: the log switch applied when the
// scene starts, and the D key, which wipes every stored preference. Values
// other components already hold in memory stay until they read the store again.
// Before a wipe the prefs file is copied beside itself under a time-stamped
// name ("prefs.db.before-wipe-20240131-235959") that the log names; when the
// copy cannot be made the wipe is refused.

#include "game/core/BaseFuncManager.h"

namespace game {

class DebugManager : public BaseFuncManager {
  COMPONENT_TYPE(DebugManager)
 public:
  /// Whether the engine log writes anything.
  bool logEnabled = true;

  /// Applies the log switch.
  void Start() override;
  /// Watches the D key.
  void Update() override;
};

}  // namespace game
