/*
 * Awake subscribes to SonLockStruct, gathers the lock objects below the node and applies their
 * stored flags. A later announcement stores 1 for every object of its stage and shows it, so the
 * next start finds it shown too.
 */
#include "game/demo/SonUnlockManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/SonLockStruct.h"
#include "game/progression/DuplicateName.h"
#include "game/demo/LockItem.h"

namespace game {

void SonUnlockManager::Awake() {
  engine::EventBus::Of(*this).Register<SonLockStruct>(
      [this](SonLockStruct& record) { OnSonLockStruct(record); }, *this);
  lockItems.clear();
  std::vector<const engine::Node*> nodes;
  for (LockItem* item : GetNode().GetComponentsInChildren<LockItem>(true)) {
    lockItems.emplace_back(item);
    nodes.push_back(&item->GetNode());
  }
  // Flags are keyed by node name, so objects with the same name would share one.
  if (const std::string repeated = FirstDuplicateName(nodes); !repeated.empty())
    engine::Log::Error("SonUnlockManager子物体存在重复名字：" + repeated);
  // Looping over a copy keeps the iteration valid if showing an object changes lockItems.
  const auto items = lockItems;
  for (const auto& item : items)
    if (item) DataStorage::SetActive(item->GetNode(), NameCode::PSonUnlock);
}

void SonUnlockManager::OnSonLockStruct(SonLockStruct& record) {
  const auto items = lockItems;
  for (const auto& item : items) {
    if (!item || static_cast<std::int32_t>(item->processID) != record.ProcessID) continue;
    DataStorage::SaveInt(std::string(NameCode::PSonUnlock) + item->GetNode().Name(), 1);
    DataStorage::SetActive(item->GetNode(), NameCode::PSonUnlock);
  }
}

}  // namespace game
