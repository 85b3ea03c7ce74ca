#pragma once
// Runs the stages of the area unlocks: it knows every trigger zone, shows the
// zones of the current stage, and when the last shown zone of a stage is
// entered it moves to the next stage, shows that stage's zones, points the
// arrow mark at the one the camera should see, and lets the camera glance at
// it. The stage and each zone's shown flag are stored, so a restart comes
// back to the same place.
//
// Decisions: when several new zones ask for the camera, the first in zone
// order gets the glance and the arrow. The camera is the registry's camera
// switcher (CameraManager) unless code plugged in another (cameraSwitch)
// before the first frame; with neither, the glance is left out and
// everything else runs.

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/BaseFuncManager.h"
#include "game/progression/ProcessCamera.h"
#include "game/progression/ProcessEnum.h"

namespace game {

class ProcessItem;
struct ProcessModel;

class ProcessManager : public BaseFuncManager {
  COMPONENT_TYPE(ProcessManager)

 public:
  /// The current stage.
  ProcessEnum ProcessID = ProcessEnum::None;
  /// Every zone, in the order they joined.
  std::vector<engine::Ref<ProcessItem>> processItems;
  /// The arrow mark that stands over the zone to walk to (hidden at creation).
  engine::Ref<engine::Node> arrowMark;
  /// The camera that shows new zones: set in code, else the scene's switcher at start.
  std::shared_ptr<ProcessCamera> cameraSwitch;

  /// Creation: hides the arrow mark and listens for finished zones.
  void Awake() override;
  /// First frame: reads the stored stage (starting the first one) and shows the zones.
  void Start() override;

  /// Adds a zone to the list.
  void AddProcessItem(ProcessItem& item);
  /// A zone of `stage` was finished: advance when none of the stage is left.
  void UnlockProcess(ProcessModel& model);
  /// The same with the stage and the zone's node (null on a first start).
  void UnlockProcess(ProcessEnum stage, engine::Node* zone);
  /// The arrow mark node, or null.
  engine::Node* ArrowMark() const { return arrowMark.Get(); }
};

}  // namespace game
