/*
 * Works out a star reward, shows it, and pays it out before moving on. ShowStar fixes the amount
 * in earnMoney, and NextLevel later hands that amount to the wallet with a continuation that loads
 * the next level or resets the scene. ShowStar therefore has to run before the button is pressed.
 */
#include "game/demo/NextLevelPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinManager.h"
#include "game/common/ExtendTools.h"
#include "game/core/SceneReset.h"
#include "game/levels/LevelManager.h"
#include "game/ui/Star.h"
#include "game/ui/UiSounds.h"

namespace game {

namespace {
constexpr int kCoinsPerStarMin = 30;
constexpr int kCoinsPerStarMax = 49;
constexpr float kWaitAfterFlight = 0.65f;
}  // namespace

void NextLevelPanel::Start() {
  if (nextLevelBtn) nextLevelBtn->onClick.AddListener(*this, [this] { NextLevel(); });
}

void NextLevelPanel::LShow() {
  BaseUIManager::LShow();
  // NextLevel disables the button, so each showing has to enable it again.
  if (nextLevelBtn) nextLevelBtn->SetInteractable(true);
}

void NextLevelPanel::LHide() {
  BaseUIManager::LHide();
  if (m_Star) m_Star->Init();
}

void NextLevelPanel::ShowStar(int count) {
  // A reward for stars the row cannot show would be a reward the player never saw.
  if (m_Star) count = std::clamp(count, 0, static_cast<int>(m_Star->stars.size()));
  count = std::max(count, 0);
  // One draw serves all the stars: three stars and a draw of 40 give 120 coins, and three stars
  // always give a multiple of 3 from 90 to 147.
  earnMoney = count * OwnEngine().random.RangeInclusive(kCoinsPerStarMin, kCoinsPerStarMax);
  if (earnMoneyText) earnMoneyText->text = std::to_string(earnMoney);
  if (m_Star)
    m_Star->ShowStar(count);
  else
    engine::Log::Error("NextLevelPanel on \"" + GetNode().Path() +
                       "\": no Star row configured (m_Star); the reward shows without stars");
}

void NextLevelPanel::NextLevel() {
  // Stops a second press from paying the reward twice while the coins fly.
  if (nextLevelBtn) nextLevelBtn->SetInteractable(false);
  UiSounds::Click();
  // The continuation runs later, when the panel may be gone, so it holds a reference and checks it
  // before hiding.
  const engine::Ref<NextLevelPanel> self(this);
  engine::Engine* running = &OwnEngine();
  auto loadNext = [self, running] {
    ExtendTools::TweenForDelay(*running, kWaitAfterFlight, 1, [self, running] {
      if (LevelManager* levels = LevelManager::Instance()) {
        levels->NextLevel();
        return;
      }
      // A scene laid out by hand has no next level: the panel gives the scene back.
      engine::Log::Info("NextLevelPanel: no LevelManager is live; the scene resets itself");
      if (NextLevelPanel* panel = self.Get()) panel->Hide();
      if (auto* bus = running->FindService<engine::EventBus>()) bus->Send(SceneReset());
    });
  };
  if (CoinManager* wallet = CoinManager::Instance()) {
    wallet->ShowCoins(earnMoney, loadNext);
    return;
  }
  engine::Log::Error("NextLevelPanel: no CoinManager in the scene; the reward is not paid");
  // The missing wallet costs the reward but does not block the way to the next level.
  loadNext();
}

bool NextLevelPanel::Back() {
  return PressForBack(nextLevelBtn.Get());
}

}  // namespace game
