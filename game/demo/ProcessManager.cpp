/*
 * Stage progress is a number that grows by one. Each ProcessModel from the bus ends in the
 * two-argument UnlockProcess, which refreshes the finished zone, looks for others of its stage
 * still active and, if there are none, advances ProcessID, stores it and shows the next zones.
 * Start takes the same path without a zone on a first run, and otherwise just reads the stage
 * back. Shown flags are keyed by node name.
 */
#include "game/demo/ProcessManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/tween/ActionSequence.h"
#include "game/camera/CameraManagerProcessCamera.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/ProcessModel.h"
#include "game/progression/DuplicateName.h"
#include "game/demo/ProcessItem.h"

namespace game {

namespace {

std::string ZoneKey(const engine::Node& zone) {
  return std::string(NameCode::PProcess) + zone.Name();
}

std::string StageKey() {
  return std::string(NameCode::PProcess) + NameCode::PreProcessID;
}

}  // namespace

void ProcessManager::Awake() {
  if (arrowMark) arrowMark->SetActive(false);
  engine::EventBus::Of(*this).Register<ProcessModel>(
      [this](ProcessModel& model) { UnlockProcess(model); }, *this);
}

void ProcessManager::Start() {
  // The scene's camera switcher shows new zones unless code plugged in another camera.
  if (!cameraSwitch) cameraSwitch = CameraManagerProcessCamera::ForScene();
  std::vector<const engine::Node*> nodes;
  for (const auto& item : processItems)
    if (item) nodes.push_back(&item->GetNode());
  // Zones with the same name would share one stored flag, so finishing one would also mark the
  // other; this is reported, not stopped.
  if (const std::string repeated = FirstDuplicateName(nodes); !repeated.empty())
    engine::Log::Error("ProcessManager子物体存在重复名字：" + repeated);

  // The fallback -1 means that no stage was ever stored.
  const int stored = DataStorage::GetInt(StageKey(), -1);
  if (stored == -1)
    UnlockProcess(ProcessEnum::None, nullptr);
  else
    ProcessID = static_cast<ProcessEnum>(stored);

  const auto zones = processItems;  // held: showing a zone runs its hooks
  for (const auto& item : zones)
    if (item) DataStorage::SetActive(item->GetNode(), NameCode::PProcess);
}

void ProcessManager::AddProcessItem(ProcessItem& item) {
  processItems.emplace_back(&item);
}

void ProcessManager::UnlockProcess(ProcessModel& model) {
  UnlockProcess(static_cast<ProcessEnum>(model.ProcessID), model.go.Get());
}

void ProcessManager::UnlockProcess(ProcessEnum stage, engine::Node* zone) {
  // UnLock has already stored 0, so this hides the finished zone. It must come before the loop,
  // which would otherwise find that zone active and return. With two zones in a stage, the first
  // one finished returns there and the second advances.
  if (zone) DataStorage::SetActive(*zone, NameCode::PProcess);
  const auto zones = processItems;  // held: showing a zone runs its hooks
  for (const auto& item : zones)
    if (item && item->processID == stage && item->GetNode().ActiveSelf()) return;

  ProcessID = static_cast<ProcessEnum>(static_cast<std::int32_t>(ProcessID) + 1);
  DataStorage::SaveInt(StageKey(), static_cast<std::int32_t>(ProcessID));

  std::vector<engine::Ref<ProcessItem>> next;
  for (const auto& item : zones)
    if (item && item->processID == ProcessID) next.push_back(item);
  engine::Log::Info("nextItems:" + std::to_string(next.size()));
  for (const auto& item : next) {
    // Showing an earlier zone runs hooks that may destroy a later one, so each reference is tested
    // again.
    if (!item) continue;
    // The flag is written first because SetActive takes the shown state from it.
    DataStorage::SaveInt(ZoneKey(item->GetNode()), 1);
    DataStorage::SetActive(item->GetNode(), NameCode::PProcess);
  }

  ProcessItem* focus = nullptr;
  for (const auto& item : next)
    if (item && item->cameraFollow) {
      focus = item.Get();
      break;
    }
  if (!focus) return;

  engine::Node& focusNode = focus->GetNode();
  // An arrow that is already up stays where it is. Otherwise it takes x and z from the zone and
  // keeps its own height: an arrow at y 3 and a zone at (5, 0, 8) give (5, 3, 8).
  if (focus->arrowGuide && arrowMark && !arrowMark->ActiveSelf()) {
    const engine::Vec3 at = focusNode.Position();
    arrowMark->SetPosition({at.x, arrowMark->Position().y, at.z});
    arrowMark->SetActive(true);
  }

  if (!cameraSwitch) return;
  const std::shared_ptr<ProcessCamera> camera = cameraSwitch;
  camera->SetFollowTarget(ProcessCamera::AssistantCamera, focusNode);
  camera->CutCinemaCamera(ProcessCamera::AssistantCamera, 0.6f, engine::BlendStyle::Linear);
  // The lambda holds its own shared pointer, so the way back to the main camera works even if
  // cameraSwitch is replaced during the second of delay.
  engine::ActionSequence::Delay(1.0f, [camera] {
    camera->CutCinemaCamera(ProcessCamera::MainCamera, 0.3f, engine::BlendStyle::Linear);
  }).Start(*this);
}

}  // namespace game
