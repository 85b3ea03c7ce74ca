/*
 * Shows what a won challenge or boss level earns, reports the win and leads the player on. LShow
 * takes the sum from LevelReward, keeps it in levelMoney and sends a LevelEndInfo; LeaveLevel
 * later picks the way out by level type, through the helpers of UIChallengeFail.
 */
#include "game/ui/UIChallengeSuccess.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengePanel.h"
#include "game/challenge/GameDataStatic.h"
#include "game/core/LevelEndInfo.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/ui/UIBossPanel.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace game {

// Depends on the level type at the moment of the call, so it must run before another level is
// loaded. Without a LevelManager the reward is 0.
std::int32_t UIChallengeSuccess::LevelReward() {
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return 0;
  switch (levels->levelType) {
    case LevelType::BossLevel: {
      // The offer promised this sum; the win pays exactly what was shown.
      const UIManager* ui = UIManager::Instance();
      // The lookup comes first because a scene may have no offer panel; DefaultBossReward then
      // applies.
      if (ui && ui->UIDic.contains(UIBossPanel::StaticTypeName()))
        if (const UIBossPanel* offer = UIManager::GetPanel<UIBossPanel>()) return offer->levelMoney;
      return DefaultBossReward;
    }
    case LevelType::ChallengeHardLevel:
      return static_cast<std::int32_t>(
          GameDataStatic::GetHardDataByID(levels->challengeHardLevelNum()).Reward);
    // Easy challenge levels are priced here, as is a level type not named above, by the easy level
    // number.
    default:
      return static_cast<std::int32_t>(
          GameDataStatic::GetEasyDataByID(levels->challengeLevelNum()).Reward);
  }
}

void UIChallengeSuccess::LShow() {
  ShowBase();
  UiSounds::Play(AudioClipType::VictoryCompleted, 0.2f);
  // Set before the early return below, so the panel shows a sum, 0 at worst, even with no
  // LevelManager.
  levelMoney = LevelReward();
  if (earnMoneyText) earnMoneyText->text = std::to_string(levelMoney);
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  const LevelMessage* message = levels->levelMessage.Get();
  const std::int32_t step = message ? message->levelData.step : 0;
  LevelEndInfo info(levels->levelType, UIChallengeFail::PlayedLevelNumber(*levels), true, step,
                    LevelEndInfo::CurrentRemainTime(), step, 1.0f, 0);
  engine::EventBus::Of(*this).Send(info);
}

void UIChallengeSuccess::LeaveLevel() {
  LevelManager* levels = LevelManager::Instance();
  if (!levels) {
    engine::Log::Error("UIChallengeSuccess: no LevelManager is live; the game cannot go on");
    return;
  }
  switch (levels->levelType) {
    case LevelType::BossLevel:
      // Hiding happens inside the handled cases, so the panel stays up for other level types.
      Hide();
      UIChallengeFail::HideChallengePanel();
      levels->ReStartLevel();
      break;
    case LevelType::ChallengeEasyLevel:
    case LevelType::ChallengeHardLevel:
      Hide();
      UIChallengeFail::ShowChallengePanel(*levels);
      break;
    default:
      break;
  }
}

}  // namespace game
