/*
 * Answers level and table lookups from the player model and keeps handles to the upgrade buttons
 * below its node. Awake binds the model and collects the buttons. Before that, after OnDestroy,
 * and for kinds other than Player, the two model lookups give null or nullopt.
 */
#include "game/demo/UpgradeController.h"

#include "engine/core/Node.h"
#include "engine/storage/ModelContainer.h"
#include "game/progression/IPlayerModel.h"
#include "game/progression/PlayerUpgrade.h"
#include "game/demo/UpgradeBtnBase.h"

namespace game {

void UpgradeController::Awake() {
  SingletonManager<UpgradeController>::Awake();
  m_PlayerModel = &engine::ModelContainer::Of<PlayerUpgrade>().Get<IPlayerModel>();
  // Emptied first so that a repeated Awake does not list a button twice.
  upgradeBtnBases.clear();
  for (UpgradeBtnBase* button : GetNode().GetComponentsInChildren<UpgradeBtnBase>(true))
    upgradeBtnBases.emplace_back(button);
}

void UpgradeController::OnDestroy() {
  SingletonManager<UpgradeController>::OnDestroy();
  m_PlayerModel = nullptr;
}

engine::BindableValue<int>* UpgradeController::GetLevel(UpgradeKind kind, UpgradeType type) const {
  if (kind != UpgradeKind::Player || !m_PlayerModel) return nullptr;
  auto& levels = m_PlayerModel->UpgradeTypeLevelDic();
  const auto it = levels.find(type);
  // Hands out the model's own value, not a copy, so a level set through it is seen by everyone
  // holding it.
  return it == levels.end() ? nullptr : it->second;
}

std::optional<std::vector<DataMessage>> UpgradeController::GetDataMessage(UpgradeKind kind,
                                                                          UpgradeType type) const {
  if (kind != UpgradeKind::Player || !m_PlayerModel) return std::nullopt;
  const std::shared_ptr<CreatePlayerData>& data = m_PlayerModel->PlayerData().Value();
  if (!data) return std::nullopt;
  const auto it = data->playerDatas.find(type);
  // A type can be absent from the table or present with a null list; both give nullopt.
  if (it == data->playerDatas.end() || !it->second) return std::nullopt;
  return *it->second;
}

// The first match in collection order wins, and the button's kind is not compared.
UpgradeBtnBase* UpgradeController::GetUpgradeBtn(UpgradeType type) const {
  for (const auto& button : upgradeBtnBases)
    if (button && button->m_UpgradeType == type) return button.Get();
  return nullptr;
}

void UpgradeController::ClearData() {
  // Held by handle: a button's handlers may destroy another button.
  const auto buttons = upgradeBtnBases;
  for (const auto& button : buttons)
    if (button) button->ClearData();
}

}  // namespace game
