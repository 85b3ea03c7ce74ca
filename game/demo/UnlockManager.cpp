/*
 * Listens for LockStruct records and shows the lock items whose processID matches, storing a flag
 * under each item's name. Start goes through the same name-based keys to restore items shown
 * earlier.
 */
#include "game/demo/UnlockManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/LockStruct.h"
#include "game/progression/DuplicateName.h"
#include "game/demo/LockItem.h"

namespace game {

void UnlockManager::Awake() {
  engine::EventBus::Of(*this).Register<LockStruct>(
      [this](LockStruct& record) { OnLockStruct(record); }, *this);
}

void UnlockManager::Start() {
  // Flags are keyed by node name, so two items with the same name would share one; repeats are
  // reported before restoring.
  std::vector<const engine::Node*> nodes;
  for (const auto& item : lockItems)
    if (item) nodes.push_back(&item->GetNode());
  if (const std::string repeated = FirstDuplicateName(nodes); !repeated.empty())
    engine::Log::Error("UnlockManager子物体存在重复名字：" + repeated);
  const auto items = lockItems;  // held: showing an object runs its hooks
  for (const auto& item : items) {
    if (!item) continue;
    engine::Ref<LockItem> held = item;
    DataStorage::SetActive(item->GetNode(), NameCode::PUnlock, [held] {
      if (held) held->RunUnLockCallbacks();
    });
  }
}

void UnlockManager::AddLockItem(LockItem& item) {
  lockItems.emplace_back(&item);
}

void UnlockManager::OnLockStruct(LockStruct& record) {
  // Iterates over a copy, since a callback may reach AddLockItem and grow the list in mid-loop.
  const auto items = lockItems;
  for (const auto& item : items) {
    if (!item || static_cast<std::int32_t>(item->processID) != record.ProcessID) continue;
    item->RunUnLockCallbacks();
    // The callbacks may have destroyed the item, so the handle is tested again before its node is
    // read.
    if (!item) continue;
    DataStorage::SaveInt(std::string(NameCode::PUnlock) + item->GetNode().Name(), 1);
    DataStorage::SetActive(item->GetNode(), NameCode::PUnlock);
  }
}

}  // namespace game
