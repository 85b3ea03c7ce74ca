#include "game/demo/RestartPanel.h"

#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Button.h"
#include "game/core/SceneReset.h"
#include "game/levels/LevelManager.h"

namespace game {

void RestartPanel::Start() {
  if (restartBtn) restartBtn->onClick.AddListener(*this, [this] { Restart(); });
}

void RestartPanel::Restart() {
  if (LevelManager* levels = LevelManager::Instance()) {
    levels->ReStartLevel();
    return;
  }
  // A scene laid out by hand restarts itself: the panel gives the scene back.
  engine::Log::Info("RestartPanel: no LevelManager in the scene; the scene resets itself");
  Hide();
  if (auto* bus = engine::EventBus::FindOf(*this)) bus->Send(SceneReset());
}

bool RestartPanel::Back() {
  return PressForBack(restartBtn.Get());
}

}  // namespace game
