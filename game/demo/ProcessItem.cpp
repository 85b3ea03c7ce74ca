/*
 * A zone joins the process manager's list in Awake and then waits for a collider whose node
 * carries the player tag. UnLock stores 0 for the zone before it sends ProcessModel and then
 * LockStruct, so a listener to either finds the zone already marked as finished.
 */
#include "game/demo/ProcessItem.h"

#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/physics/Collider.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/FuncManager.h"
#include "game/core/LockStruct.h"
#include "game/core/ProcessModel.h"
#include "game/demo/ProcessManager.h"

namespace game {

void ProcessItem::Awake() {
  if (ProcessManager* manager = FuncManager::GetManager<ProcessManager>())
    manager->AddProcessItem(*this);
}

void ProcessItem::OnTriggerEnter(engine::Collider& other) {
  if (other.GetNode().Tag() != NameCode::Player) return;
  if (arrowGuide) {
    ProcessManager* manager = FuncManager::GetManager<ProcessManager>();
    engine::Node* arrow = manager ? manager->ArrowMark() : nullptr;
    if (arrow && arrow->ActiveSelf()) arrow->SetActive(false);
  }
  if (triggerEnable) UnLock();
}

void ProcessItem::UnLock() {
  engine::Node& node = GetNode();
  if (!node.ActiveSelf()) return;
  // This is the key ZoneKey builds in ProcessManager.cpp; the two must stay equal, or the manager
  // would read another flag.
  DataStorage::SaveInt(std::string(NameCode::PProcess) + node.Name(), 0);
  const auto stage = static_cast<std::int32_t>(processID);
  engine::EventBus& bus = engine::EventBus::Of(*this);
  bus.Send(ProcessModel{stage, engine::Ref<engine::Node>(&node)});
  bus.Send(LockStruct{stage});
}

}  // namespace game
