#include "game/progression/RegisterProgressionComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/progression/CreatePlayerData.h"
#include "game/demo/LockItem.h"
#include "game/demo/PlayerDragMove.h"
#include "game/demo/ProcessItem.h"
#include "game/demo/ProcessManager.h"
#include "game/demo/SonUnlockManager.h"
#include "game/demo/UnlockManager.h"
#include "game/demo/UpgradeBtnBase.h"
#include "game/demo/UpgradeController.h"
#include "game/demo/UpgradePanel.h"

ENUM_NAMES(game::ProcessEnum, {game::ProcessEnum::None, "None"},
           {game::ProcessEnum::PickMoney, "PickMoney"},
           {game::ProcessEnum::UnLockKitchen, "UnLockKitchen"},
           {game::ProcessEnum::UnLockCashier, "UnLockCashier"},
           {game::ProcessEnum::UnLockTable_01, "UnLockTable_01"},
           {game::ProcessEnum::UnLockTable_02, "UnLockTable_02"},
           {game::ProcessEnum::UnLockTable_03, "UnLockTable_03"},
           {game::ProcessEnum::UnLockTable_04, "UnLockTable_04"},
           {game::ProcessEnum::UnLockTable_05, "UnLockTable_05"},
           {game::ProcessEnum::UnLockTable_06, "UnLockTable_06"},
           {game::ProcessEnum::UnLockTable_07, "UnLockTable_07"},
           {game::ProcessEnum::UnLockTable_08, "UnLockTable_08"},
           {game::ProcessEnum::UnLockTable_09, "UnLockTable_09"},
           {game::ProcessEnum::UnLockPart02, "UnLockPart02"},
           {game::ProcessEnum::UnLockChair_01, "UnLockChair_01"},
           {game::ProcessEnum::UnLockChair_02, "UnLockChair_02"},
           {game::ProcessEnum::UnLockChair_03, "UnLockChair_03"},
           {game::ProcessEnum::UnLockPart03, "UnLockPart03"})
ENUM_NAMES(game::UpgradeKind, {game::UpgradeKind::Player, "Player"})
ENUM_NAMES(game::UpgradeType, {game::UpgradeType::PlayerSpeed, "PlayerSpeed"},
           {game::UpgradeType::PlayerCapacity, "PlayerCapacity"},
           {game::UpgradeType::PlayerIncome, "PlayerIncome"})

namespace game {

void RegisterProgressionComponents(engine::ComponentRegistry& registry) {
  registry.Register<ProcessItem>()
      .Field("processID", &ProcessItem::processID)
      .Field("cameraFollow", &ProcessItem::cameraFollow)
      .Field("arrowGuide", &ProcessItem::arrowGuide)
      .Field("triggerEnable", &ProcessItem::triggerEnable);
  registry.Register<ProcessManager>()
      .Field("ProcessID", &ProcessManager::ProcessID)
      .Field("arrowMark", &ProcessManager::arrowMark);
  registry.Register<LockItem>().Field("processID", &LockItem::processID);
  registry.Register<UnlockManager>();
  registry.Register<SonUnlockManager>();
  registry.Register<UpgradeController>();
  registry.Register<UpgradeBtnBase>()
      .Field("m_UpgradeKind", &UpgradeBtnBase::m_UpgradeKind)
      .Field("m_UpgradeType", &UpgradeBtnBase::m_UpgradeType);
  registry.Register<UpgradePanel>().Field("closeBtn", &UpgradePanel::closeBtn);
  registry.Register<PlayerDragMove>()
      .Field("speed", &PlayerDragMove::speed)
      .Field("deadZone", &PlayerDragMove::deadZone)
      .Field("areaMin", &PlayerDragMove::areaMin)
      .Field("areaMax", &PlayerDragMove::areaMax)
      .Field("turnSpeed", &PlayerDragMove::turnSpeed);

  CreatePlayerData::RegisterPackageKind();
}

}  // namespace game
