/*
 * Describes the demo components to the engine's registry, so that scene data can name a type and
 * set its members. The enum tables come first and give text names to the values that some fields
 * hold; RegisterDemoComponents then adds one entry per component type, with a member pointer for a
 * plain field and a lambda where a value has to go through a method. The quoted names are the link
 * to the scene file: a renamed member may keep its old text here, but changed text no longer
 * matches existing scenes. Members without an entry keep their defaults until code fills them.
 */
#include "game/demo/RegisterDemoComponents.h"

#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/demo/BaseRotation.h"
#include "game/demo/CameraShake.h"
#include "game/demo/Coin.h"
#include "game/demo/CollisionCoinBox.h"
#include "game/demo/DrawMove.h"
#include "game/demo/FinalPart.h"
#include "game/demo/LockItem.h"
#include "game/demo/NextLevelPanel.h"
#include "game/demo/ObjLookAtCamera.h"
#include "game/demo/PlayerAniCon.h"
#include "game/demo/PlayerDragMove.h"
#include "game/demo/ProcessItem.h"
#include "game/demo/ProcessManager.h"
#include "game/demo/RestartPanel.h"
#include "game/demo/ScreenShot.h"
#include "game/demo/ScrollViewController.h"
#include "game/demo/SonUnlockManager.h"
#include "game/demo/TapToStart.h"
#include "game/demo/TrailRender.h"
#include "game/demo/TransitionPanel.h"
#include "game/demo/UIArrow.h"
#include "game/demo/UIFollowMouse.h"
#include "game/demo/UIJumpCtrl.h"
#include "game/demo/UIRedPoint.h"
#include "game/demo/UnlockManager.h"
#include "game/demo/UpgradeBtnBase.h"
#include "game/demo/UpgradeController.h"
#include "game/demo/UpgradePanel.h"
#include "game/demo/WallParent.h"
#include "game/ui/Star.h"

// The tables stand outside namespace game, hence the fully qualified names. This one serves the
// processID of ProcessItem and the ProcessID of ProcessManager. It gives names only: the order in
// which stages follow each other comes from the numeric values of the enum, since ProcessManager
// adds one to reach the next stage. A new stage therefore needs its place in the enum as well as a
// line here.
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

// Field texts follow the members letter by letter, including spellings such as "offest" and
// "yOffest", so correcting a spelling means changing the scene data along with it.
void RegisterDemoComponents(engine::ComponentRegistry& registry) {
  registry.Register<BaseRotation>()
      .Field("direction", &BaseRotation::direction)
      .Field("stop", &BaseRotation::stop)
      .Field("speed", &BaseRotation::speed);
  registry.Register<CameraShake>()
      .Field("m_CameraType", &CameraShake::m_CameraType)
      .Field("mainCamera", &CameraShake::mainCamera)
      .Field("mainVirtualCamera", &CameraShake::mainVirtualCamera);
  registry.Register<Coin>().Field("time", &Coin::time);
  registry.Register<CollisionCoinBox>()
      .Field("collisionType", &CollisionCoinBox::collisionType)
      .Field("moveDirection", &CollisionCoinBox::moveDirection)
      .Field("propValue", &CollisionCoinBox::propValue)
      .Field("rainbowPS", &CollisionCoinBox::rainbowPS);
  registry.Register<DrawMove>()
      .Field("moveSpeed", &DrawMove::moveSpeed)
      .Field("isPingPong", &DrawMove::isPingPong);
  registry.Register<FinalPart>()
      .Field("Mid", &FinalPart::Mid)
      .Field("CoinBox", &FinalPart::CoinBox)
      .Field("openAnimation", &FinalPart::openAnimation)
      .Field("coinPS", &FinalPart::coinPS);
  // SonUnlockManager compares this value with the stage in each SonLockStruct, so it decides which
  // announcement shows the object.
  registry.Register<LockItem>().Field("processID", &LockItem::processID);
  registry.Register<NextLevelPanel>()
      .Field("nextLevelBtn", &NextLevelPanel::nextLevelBtn)
      .Field("m_Star", &NextLevelPanel::m_Star)
      .Field("earnMoneyText", &NextLevelPanel::earnMoneyText);
  registry.Register<ObjLookAtCamera>()
      .Field("cameraToLookAt", &ObjLookAtCamera::cameraToLookAt)
      .Field("selectXYZ", &ObjLookAtCamera::selectXYZ);
  registry.Register<PlayerAniCon>();
  registry.Register<PlayerDragMove>()
      .Field("speed", &PlayerDragMove::speed)
      .Field("deadZone", &PlayerDragMove::deadZone)
      .Field("areaMin", &PlayerDragMove::areaMin)
      .Field("areaMax", &PlayerDragMove::areaMax)
      .Field("turnSpeed", &PlayerDragMove::turnSpeed);
  // All four settings are read at run time by the zone or its manager. With triggerEnable left at
  // its default of false, walking in can still take the arrow down, but the zone stays locked
  // until something calls UnLock.
  registry.Register<ProcessItem>()
      .Field("processID", &ProcessItem::processID)
      .Field("cameraFollow", &ProcessItem::cameraFollow)
      .Field("arrowGuide", &ProcessItem::arrowGuide)
      .Field("triggerEnable", &ProcessItem::triggerEnable);
  // The zone list and the camera have no entry: zones add themselves in their Awake, and the
  // camera is set by code or found in Start. A ProcessID from the scene matters on a first start
  // alone, where the count goes on from it: with None as the value and no active zone of that
  // stage, the first stage shown is the one numbered one higher. Once a stage is stored, Start
  // overwrites the scene's value.
  registry.Register<ProcessManager>()
      .Field("ProcessID", &ProcessManager::ProcessID)
      .Field("arrowMark", &ProcessManager::arrowMark);
  // Without this reference the panel's Start attaches no listener, so no press reaches Restart.
  registry.Register<RestartPanel>().Field("restartBtn", &RestartPanel::restartBtn);
  // The flag is off by default, so a scene has to turn it on before the middle button takes shots;
  // isShooting is left to code.
  registry.Register<ScreenShot>().Field("usingSingleScreenShot",
                                        &ScreenShot::usingSingleScreenShot);
  // It needs no fields, as RefreshGridLayoutGroup finds the grid itself and works out the sizes
  // from it.
  registry.Register<ScrollViewController>();
  // The lock objects are collected from the child nodes in Awake, so there is no list to fill in
  // the scene.
  registry.Register<SonUnlockManager>();
  registry.Register<TapToStart>();
  // Setters are used because each colour must also reach the trail's gradient. A colour set before
  // Awake is kept in the component and applied once Awake has found the trail.
  registry.Register<TrailRender>()
      .Setter<engine::Color>("startColor",
                             [](TrailRender& t, const engine::Color& c) { t.SetStartColor(c); })
      .Setter<engine::Color>("endColor",
                             [](TrailRender& t, const engine::Color& c) { t.SetEndColor(c); });
  registry.Register<TransitionPanel>();
  registry.Register<UIArrow>().Field("player", &UIArrow::player);
  registry.Register<UIFollowMouse>()
      .Field("offest", &UIFollowMouse::offest)
      .Field("isEnable", &UIFollowMouse::isEnable);
  registry.Register<UIJumpCtrl>();
  registry.Register<UIRedPoint>()
      .Field("goTime", &UIRedPoint::goTime)
      .Field("backTime", &UIRedPoint::backTime)
      .Field("rotaTime", &UIRedPoint::rotaTime)
      .Field("yOffest", &UIRedPoint::yOffest)
      .Field("punchZ", &UIRedPoint::punchZ)
      .Field("vibrato", &UIRedPoint::vibrato);
  registry.Register<UnlockManager>();
  registry.Register<UpgradeBtnBase>()
      .Field("m_UpgradeKind", &UpgradeBtnBase::m_UpgradeKind)
      .Field("m_UpgradeType", &UpgradeBtnBase::m_UpgradeType);
  registry.Register<UpgradeController>();
  registry.Register<UpgradePanel>().Field("closeBtn", &UpgradePanel::closeBtn);
  registry.Register<WallParent>()
      .Field("offsetZ", &WallParent::offsetZ)
      .Field("offsetCamera", &WallParent::offsetCamera)
      .Field("wallOffsetZ", &WallParent::wallOffsetZ);
}

}  // namespace game
