/*
 * Shows the boss level offer and carries out the player's answer. LShow fills in the texts and
 * enables both buttons; Play and Nothanks disable them again, hide the panel and hand over to
 * LevelManager, which loads the boss level or restarts the normal one.
 */
#include "game/ui/UIBossPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UiSounds.h"

namespace game {

void UIBossPanel::Start() {
  if (playBtn) playBtn->onClick.AddListener(*this, [this] { Play(); });
  if (nothanksBtn) nothanksBtn->onClick.AddListener(*this, [this] { Nothanks(); });
}

void UIBossPanel::SetButtons(bool interactable) {
  if (playBtn) playBtn->SetInteractable(interactable);
  if (nothanksBtn) nothanksBtn->SetInteractable(interactable);
}

void UIBossPanel::LShow() {
  BaseUIManager::LShow();
  // Needed on each showing, because the answer to the previous offer left both buttons disabled.
  SetButtons(true);
  if (UILevelPanel* hud = UILevelPanel::Instance(); hud && hud->propPanel)
    hud->propPanel->SetActive(false);
  const LevelManager* levels = LevelManager::Instance();
  if (levelTitleText)
    levelTitleText->text = engine::TextFormat::Fill(
        "Boss Level {n}", {{"n", std::to_string(levels ? levels->bossLevelNum() : 0)}});
  // UIChallengeSuccess::LevelReward reads the same levelMoney, so the sum shown and the sum won
  // agree.
  if (earnMoneyText) earnMoneyText->text = std::to_string(levelMoney);
}

void UIBossPanel::Play() {
  // Disabled first, so a second press cannot load the level twice.
  SetButtons(false);
  LevelManager* levels = LevelManager::Instance();
  LHide();
  if (!levels) {
    engine::Log::Error("UIBossPanel: no LevelManager is live; the boss level cannot load");
    return;
  }
  if (levels->bossLevelRes.empty()) {
    // Nothing to play: the offer should not have been made; the normal level goes on.
    engine::Log::Error(
        "UIBossPanel: the level manager lists no boss level; the current normal level "
        "restarts, list boss templates in bossLevelRes");
    levels->ReStartLevel();
    return;
  }
  levels->LoadBossLevel();
}

void UIBossPanel::Nothanks() {
  SetButtons(false);
  UiSounds::Click();
  LevelManager* levels = LevelManager::Instance();
  // Passing by counts as done: with the counter at 4, the next offer is titled with 5.
  if (levels) levels->bossLevelNum(levels->bossLevelNum() + 1);
  LHide();
  if (levels) levels->ReStartLevel();
}

bool UIBossPanel::Back() {
  // Escape is tied to the declining button, so it cannot start the boss level.
  return PressForBack(nothanksBtn.Get());
}

}  // namespace game
