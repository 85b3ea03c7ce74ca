/*
 * Reports a lost challenge or boss level and leads the player out of it. LShow sends a
 * LevelEndInfo built from the live LevelManager; Restart then chooses the way out by level type.
 * The static helpers are shared with UIChallengeSuccess, so a win and a loss leave by the same
 * routes.
 */
#include "game/ui/UIChallengeFail.h"

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "game/challenge/ChallengePanel.h"
#include "game/core/LevelEndInfo.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace game {

namespace {

// Looks the panel up by its type name in UIDic, so callers can choose a fallback before asking
// UIManager to show or hide it.
bool HasChallengePanel() {
  const UIManager* ui = UIManager::Instance();
  return ui && ui->UIDic.contains(ChallengePanel::StaticTypeName());
}

}  // namespace

std::int32_t UIChallengeFail::PlayedLevelNumber(const LevelManager& levels) {
  return levels.levelType == LevelType::ChallengeHardLevel ? levels.challengeHardLevelNum()
                                                           : levels.challengeLevelNum();
}

void UIChallengeFail::ShowChallengePanel(LevelManager& levels) {
  if (HasChallengePanel()) {
    UIManager::ShowPanel<ChallengePanel>();
    return;
  }
  engine::Log::Error(
      "UIChallengeFail: the interface has no ChallengePanel to go back to; the normal level "
      "restarts instead, place the panel under the interface root");
  levels.ReStartLevel();
}

void UIChallengeFail::HideChallengePanel() {
  if (HasChallengePanel()) UIManager::HidePanel<ChallengePanel>();
}

void UIChallengeFail::LShow() {
  // Calls ShowBase rather than UILevelFail::LShow, which would also rewrite the heading through
  // WriteTitle.
  ShowBase();
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  const LevelMessage* message = levels->levelMessage.Get();
  // Without a level message the loss is still reported, with 0 steps.
  const std::int32_t step = message ? message->levelData.step : 0;
  LevelEndInfo info(levels->levelType, PlayedLevelNumber(*levels), false, step,
                    LevelEndInfo::CurrentRemainTime(), step, 1.0f, 0);
  engine::EventBus::Of(*this).Send(info);
}

void UIChallengeFail::Restart() {
  // Stays disabled until ShowBase enables it at the next showing, so one loss is left only once.
  if (continueBtn) continueBtn->SetInteractable(false);
  UiSounds::Click();
  Hide();
  LevelManager* levels = LevelManager::Instance();
  if (!levels) {
    engine::Log::Error("UIChallengeFail: no LevelManager is live; the game cannot go on");
    return;
  }
  switch (levels->levelType) {
    case LevelType::BossLevel:
      // The challenge panel is put away first so that it does not cover the normal level.
      HideChallengePanel();
      levels->ReStartLevel();
      break;
    case LevelType::ChallengeEasyLevel:
    case LevelType::ChallengeHardLevel:
      ShowChallengePanel(*levels);
      break;
    default:
      break;
  }
}

}  // namespace game
