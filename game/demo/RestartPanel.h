#pragma once
// A panel with a single button that plays the current level again.

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
}

namespace game {

class RestartPanel : public BaseUIManager {
  COMPONENT_TYPE(RestartPanel)

 public:
  engine::Ref<engine::Button> restartBtn;

  void Start() override;

  /// Loads the current level again.
  void Restart();
  /// Escape takes the panel's way on, as its button would.
  bool Back() override;
};

}  // namespace game
