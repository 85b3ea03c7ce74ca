/*
 * Splits the offer into two steps: the level-end handler only raises a flag, and the per-frame
 * update lowers it and shows the boss panel once a normal level is being played with no success or
 * challenge panel over it.
 */
#include "game/challenge/BossLevelOffer.h"

#include "engine/events/EventBus.h"
#include "game/challenge/ChallengePanel.h"
#include "game/flow/GameManager.h"
#include "game/core/LevelEndInfo.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UIBossPanel.h"
#include "game/ui/UILevelSuccess.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

template <class T>
T* PanelIfPresent() {
  // Asks the dictionary first, so GetPanel is called only for a panel that is listed there.
  const UIManager* ui = UIManager::Instance();
  if (!ui || !ui->UIDic.contains(T::StaticTypeName())) return nullptr;
  return UIManager::GetPanel<T>();
}

bool Showing(const BaseUIManager* panel) {
  return panel && panel->GetNode().ActiveInHierarchy();
}

}  // namespace

void BossLevelOffer::Start() {
  engine::EventBus::Of(*this).Register<LevelEndInfo>(
      [this](LevelEndInfo& info) { OnLevelEnd(info); }, *this);
}

void BossLevelOffer::OnLevelEnd(LevelEndInfo& info) {
  if (info.levelType != LevelType::NormaLevel || !info.isWin) return;
  // The test for values below 1 must come before the remainder, which would divide by zero. With
  // 5, level 10 passes and level 12 stops.
  if (offerEvery < 1 || info.levelNum < 1 || info.levelNum % offerEvery != 0) return;
  const LevelManager* levels = LevelManager::Instance();
  if (!levels || levels->bossLevelRes.empty()) return;
  // The success panel raises the highest level after its record, so this
  // holds on the first win only.
  if (!levels->CheckCurrentLevelIsMaxLevel(info.levelNum)) return;
  due_ = true;
}

void BossLevelOffer::Update() {
  if (!due_) return;
  const LevelManager* levels = LevelManager::Instance();
  if (!levels || levels->levelType != LevelType::NormaLevel || !levels->CurrentLevel()) return;
  if (GameManager::gameState != GameState::Playing) return;
  if (Showing(PanelIfPresent<UILevelSuccess>()) || Showing(PanelIfPresent<ChallengePanel>()))
    return;
  // Lowered before the lookup, so without a boss panel the offer is dropped, not retried every
  // frame.
  due_ = false;
  if (UIBossPanel* offer = PanelIfPresent<UIBossPanel>()) offer->Show();
}

}  // namespace game
