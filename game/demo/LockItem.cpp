/*
 * Links a stage's object to the unlock manager, the stored unlock flag and the event bus. Awake
 * registers the object and puts its shake first in the callback list; RunUnLockCallbacks plays
 * that list.
 */
#include "game/demo/LockItem.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/events/EventBus.h"
#include "engine/tween/TweenEngine.h"
#include "game/common/DataStorage.h"
#include "game/common/NameCode.h"
#include "game/core/FuncManager.h"
#include "game/core/SonLockStruct.h"
#include "game/demo/UnlockManager.h"

namespace game {

void LockItem::Awake() {
  if (UnlockManager* manager = FuncManager::GetManager<UnlockManager>())
    manager->AddLockItem(*this);
  unLockCallback.push_back([this] {
    // A stored flag of 1 means the unlock was already recorded, so a restored object appears
    // without shaking.
    if (DataStorage::GetInt(std::string(NameCode::PUnlock) + GetNode().Name(), 0) != 1) Shake();
  });
}

void LockItem::OnDestroy() {
  unLockCallback.clear();
}

void LockItem::RunUnLockCallbacks() {
  // Changing the vector during the loop would invalidate its iterators.
  const auto callbacks = unLockCallback;  // a callback may add or drop callbacks
  for (const auto& callback : callbacks)
    if (callback) callback();
}

void LockItem::Shake() {
  engine::Node& node = GetNode();
  auto& tweens = engine::TweenEngine::Of(*this);
  tweens.ShakeScale(node, 0.5f, 1.0f, 10, 90.0f, true);
  // Starts at 0.4 s and ends at 0.5 s together with the shake, leaving the scale at exactly 1.
  tweens.Scale(node, 1.0f, 0.1f).SetDelay(0.4f);
}

void LockItem::UnLock() {
  engine::Node& node = GetNode();
  DataStorage::SaveInt(std::string(NameCode::PUnlock) + node.Name(), 0);
  DataStorage::SetActive(node, NameCode::PUnlock);
  engine::EventBus::Of(*this).Send(SonLockStruct{static_cast<std::int32_t>(processID)});
}

}  // namespace game
