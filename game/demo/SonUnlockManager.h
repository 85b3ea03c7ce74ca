#pragma once
// Shows the lock objects below its own node when a lock object of their
// stage is unlocked, and restores their shown state from their own stored
// flags when it is created.

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/BaseFuncManager.h"

namespace game {

class LockItem;
struct SonLockStruct;

class SonUnlockManager : public BaseFuncManager {
  COMPONENT_TYPE(SonUnlockManager)

 public:
  /// The lock objects below this node, collected at creation.
  std::vector<engine::Ref<LockItem>> lockItems;

  /// Creation: listens, collects the objects below, restores their shown state.
  void Awake() override;

  /// Shows the objects of the announced stage.
  void OnSonLockStruct(SonLockStruct& record);
};

}  // namespace game
