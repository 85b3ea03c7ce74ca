/*
 * Connects the restart button to LevelManager's ReStartLevel; without a LevelManager a press just
 * logs an error.
 */
#include "game/ui/RestartPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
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
  engine::Log::Error("RestartPanel: no LevelManager in the scene; nothing to restart");
}

}  // namespace game
