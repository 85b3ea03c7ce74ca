#include "game/ui/UIChallengeSuccess.h"

#include <string>

#include "engine/events/EventBus.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengePanel.h"
#include "game/common/ExtendTools.h"
#include "game/core/LevelEndInfo.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/ui/UIChallengeFail.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace game {

void UIChallengeSuccess::LShow() {
  ShowBase();
  UiSounds::Play(AudioClipType::VictoryCompleted, 0.2f);
  levelMoney = challengeReward;
  if (earnMoneyText) earnMoneyText->text = std::to_string(levelMoney);
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  const LevelMessage* message = levels->levelMessage.Get();
  const std::int32_t step = message ? message->levelData.step : 0;
  LevelEndInfo info(levels->levelType, UIChallengeFail::PlayedLevelNumber(*levels), true, step,
                    LevelEndInfo::CurrentRemainTime(), step, 1.0f, 0);
  engine::EventBus::Current().Send(info);
}

void UIChallengeSuccess::NextLevel() {
  if (leaving_) return;
  leaving_ = true;
  SetButtons(false);
  UiSounds::Click();
  engine::Ref<UIChallengeSuccess> self(this);
  FlyCoins(levelMoney, [self] {
    if (!self) return;
    UiSounds::Play(AudioClipType::CoinFly, 0.3f);
    ExtendTools::TweenForDelay(0.65f, 1, [self] {
      if (!self) return;
      self->Hide();
      if (UIManager::Instance() &&
          UIManager::Instance()->UIDic.contains(ChallengePanel::StaticTypeName()))
        UIManager::HidePanel<ChallengePanel>();
      if (LevelManager* levels = LevelManager::Instance()) levels->ReStartLevel();
    });
  });
}

}  // namespace game
