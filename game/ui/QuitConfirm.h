#pragma once
// The small window that asks whether to quit, opened by the back key on the
// bare board where the game runs in a window it may close. "Quit" sends the
// application's quit notice (the front end closes after it); "Keep playing",
// and the back key again, close the window and the game goes on.

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
}

namespace game {

class QuitConfirm : public BaseUIManager {
  COMPONENT_TYPE(QuitConfirm)

 public:
  engine::Ref<engine::Button> quitBtn;
  engine::Ref<engine::Button> stayBtn;

  /// Ties the two buttons to their actions.
  void Start() override;
  /// Asks: shows the window.
  void Ask();
  /// Whether the window is open.
  bool Asking() const;
  /// The back key keeps playing.
  bool Back() override;
};

}  // namespace game
