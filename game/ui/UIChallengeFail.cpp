#include "game/ui/UIChallengeFail.h"

#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "game/challenge/ChallengePanel.h"
#include "game/core/LevelEndInfo.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace game {

std::int32_t UIChallengeFail::PlayedLevelNumber(const LevelManager& levels) {
  return levels.levelType == LevelType::ChallengeHardLevel ? levels.challengeHardLevelNum()
                                                           : levels.challengeLevelNum();
}

void UIChallengeFail::LShow() {
  ShowBase();
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  const LevelMessage* message = levels->levelMessage.Get();
  const std::int32_t step = message ? message->levelData.step : 0;
  LevelEndInfo info(levels->levelType, PlayedLevelNumber(*levels), false, step,
                    LevelEndInfo::CurrentRemainTime(), step, 1.0f, 0);
  engine::EventBus::Current().Send(info);
}

void UIChallengeFail::Restart() {
  if (continueBtn) continueBtn->SetInteractable(false);
  UiSounds::Click();
  Hide();
  // Until challenge mode has its own way back, every lost challenge or boss
  // level returns to the current normal level.
  if (UIManager::Instance() &&
      UIManager::Instance()->UIDic.contains(ChallengePanel::StaticTypeName()))
    UIManager::HidePanel<ChallengePanel>();
  if (LevelManager* levels = LevelManager::Instance()) levels->ReStartLevel();
}

}  // namespace game
