/*
 * Start wires the buttons once, and the back key goes through the stay button, so both ways of
 * staying share one path.
 */
#include "game/ui/QuitConfirm.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace game {

void QuitConfirm::Start() {
  if (quitBtn)
    quitBtn->onClick.AddListener(*this, [this] {
      if (engine::Engine* running = GetEngine()) running->SendApplicationQuit();
    });
  if (stayBtn) stayBtn->onClick.AddListener(*this, [this] { Hide(); });
}

void QuitConfirm::Ask() {
  Show();
}

bool QuitConfirm::Asking() const {
  return GetNode().ActiveInHierarchy();
}

bool QuitConfirm::Back() {
  // A closed window returns false without pressing anything, leaving the key unused here.
  if (!Asking()) return false;
  return PressForBack(stayBtn.Get());
}

}  // namespace game
