#pragma once
// Shows the scene objects tied to a stage (LockItem) when that stage is
// finished, and restores the shown ones at start-up from their stored flags.

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/BaseFuncManager.h"

namespace game {

class LockItem;
struct LockStruct;

class UnlockManager : public BaseFuncManager {
  COMPONENT_TYPE(UnlockManager)

 public:
  /// Every lock object, in the order they joined.
  std::vector<engine::Ref<LockItem>> lockItems;

  /// Creation: listens for finished stages.
  void Awake() override;
  /// First frame: reports repeated names, restores every object's shown state.
  void Start() override;

  /// Adds a lock object to the list.
  void AddLockItem(LockItem& item);
  /// Shows the objects of the finished stage, running their callbacks first.
  void OnLockStruct(LockStruct& record);
};

}  // namespace game
