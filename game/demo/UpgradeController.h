#pragma once
// The scene's keeper of the player upgrades: it reaches the upgrade model
// through the feature's container and owns the buy buttons below its node,
// which ask it for their track's level and level list.

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/storage/BindableValue.h"
#include "game/core/SingletonManager.h"
#include "game/progression/DataMessage.h"
#include "game/progression/UpgradeKind.h"
#include "game/progression/UpgradeType.h"

namespace game {

class IPlayerModel;
class UpgradeBtnBase;

class UpgradeController : public SingletonManager<UpgradeController> {
  COMPONENT_TYPE(UpgradeController)

 public:
  /// The upgrade model, from the feature's container; null once destroyed.
  IPlayerModel* m_PlayerModel = nullptr;
  /// The buy buttons below this node, collected at creation.
  std::vector<engine::Ref<UpgradeBtnBase>> upgradeBtnBases;

  /// Creation: registers, takes the model and collects the buttons.
  void Awake() override;
  /// Teardown: unregisters and drops the model.
  void OnDestroy() override;

  /// The track's level value, or null for a kind other than the player's.
  engine::BindableValue<int>* GetLevel(UpgradeKind kind, UpgradeType type) const;
  /// The track's level list, or none (another kind, or no upgrade tables loaded).
  std::optional<std::vector<DataMessage>> GetDataMessage(UpgradeKind kind, UpgradeType type) const;
  /// The first button of the track, or null.
  UpgradeBtnBase* GetUpgradeBtn(UpgradeType type) const;
  /// Puts every button's track back to level 0.
  void ClearData();
};

}  // namespace game
