/*
 * Closes a lost level and starts it again. LShow is split into ShowBase and WriteTitle so that
 * UIChallengeFail can reuse the first without the heading. Restart goes through LevelManager, or
 * resets the scene by an event when there is none.
 */
#include "game/ui/UILevelFail.h"

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneReset.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelMessage.h"
#include "game/plug/PlugManager.h"
#include "game/ui/UILevelPanel.h"
#include "game/ui/UiSounds.h"

namespace game {

void UILevelFail::Awake() {
  BaseUIManager::Awake();
  // Restart is virtual, so this one listener also serves UIChallengeFail's override.
  if (continueBtn) continueBtn->onClick.AddListener(*this, [this] { Restart(); });
}

void UILevelFail::ShowBase() {
  BaseUIManager::LShow();
  // Undoes the disabling in Restart, which would otherwise leave a reused panel with a dead
  // button.
  if (continueBtn) continueBtn->SetInteractable(true);
  if (UILevelPanel* hud = UILevelPanel::Instance(); hud && hud->propPanel)
    hud->propPanel->SetActive(false);
  UiSounds::Play(AudioClipType::Fail, 1.0f);
}

void UILevelFail::WriteTitle() {
  if (!title) return;
  const LevelManager* levels = LevelManager::Instance();
  const LevelMessage* level = levels ? levels->levelMessage.Get() : nullptr;
  // A null anywhere along this chain counts as no plug in, so the heading falls back to lostTitle.
  const PlugManager* plugs = level ? level->levelData.plugManager.Get() : nullptr;
  const bool anyIn = plugs && !plugs->switchOnPlugs.empty();
  title->text = anyIn ? closeTitle : lostTitle;
}

void UILevelFail::LShow() {
  ShowBase();
  WriteTitle();
}

void UILevelFail::Restart() {
  if (continueBtn) continueBtn->SetInteractable(false);
  UiSounds::Click();
  LevelManager* levels = LevelManager::Instance();
  if (!levels) {
    // A scene laid out by hand restarts itself: the panel gives the scene back.
    engine::Log::Info("UILevelFail: no LevelManager is live; the scene resets itself");
    Hide();
    // FindOf may give no bus, and then the panel just closes.
    if (auto* bus = engine::EventBus::FindOf(*this)) bus->Send(SceneReset());
    return;
  }
  levels->ReStartLevel();
}

bool UILevelFail::Back() {
  return PressForBack(continueBtn.Get());
}

}  // namespace game
