/*
 * Ties the HUD's challenge button to the level on screen and the stored progress. After the click
 * is bound, level-type and unlock events lead to the same refresh, which works out the button's
 * visibility anew from the level manager and the unlock count. No visibility state is kept here,
 * and the button is looked up through the HUD at each refresh.
 */
#include "game/challenge/ChallengeEntry.h"

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengePanel.h"
#include "game/core/LevelTypeEvent.h"
#include "game/core/UnlockNewChallengeLevel.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace game {

namespace {

engine::Button* HudButton() {
  UILevelPanel* hud = UILevelPanel::Instance();
  return hud ? hud->challengeBtn.Get() : nullptr;
}

}  // namespace

void ChallengeEntry::Start() {
  engine::Button* button = HudButton();
  if (!button) {
    engine::Log::Error("ChallengeEntry on \"" + GetNode().Path() +
                       "\": no HUD challenge button (UILevelPanel's \"ChallengeBtn\"); "
                       "challenge mode has no way in, add the button to the HUD");
    // Leaving here also skips the event registrations, since there is no button to show or hide.
    return;
  }
  button->onClick.AddListener(*this, [this] { OnChallengeClick(); });
  engine::EventBus& bus = engine::EventBus::Of(*this);
  const engine::Component& owner = *this;
  bus.Register<LevelTypeEvent>([this](LevelTypeEvent&) { Refresh(); }, owner);
  bus.Register<UnlockNewChallengeLevel>([this](UnlockNewChallengeLevel&) { Refresh(); }, owner);
  // The listeners hear only what is sent after they register, so the starting state is set by
  // hand.
  Refresh();
}

bool ChallengeEntry::ButtonWanted() {
  const LevelManager* levels = LevelManager::Instance();
  // Without a level manager the level counts as normal, and the unlock count alone decides.
  const bool normal = !levels || levels->levelType == LevelType::NormaLevel;
  return normal && ChallengeManager::Chan_Normal_Unlock1Index() >= 1;
}

void ChallengeEntry::Refresh() {
  if (engine::Button* button = HudButton()) button->GetNode().SetActive(ButtonWanted());
}

void ChallengeEntry::OnChallengeClick() {
  UiSounds::Click();
  const UIManager* ui = UIManager::Instance();
  if (!ui || !ui->UIDic.contains(ChallengePanel::StaticTypeName())) {
    engine::Log::Error(
        "ChallengeEntry: the interface has no ChallengePanel; place the panel under the "
        "interface root");
    return;
  }
  UIManager::ShowPanel<ChallengePanel>();
}

}  // namespace game
