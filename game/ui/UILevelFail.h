#pragma once
// The panel that closes a lost normal level: shows why and restarts it.

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UILevelFail : public BaseUIManager {
  COMPONENT_TYPE(UILevelFail)

 public:
  engine::Ref<engine::Button> continueBtn;
  /// The loss message; written before the panel shows.
  engine::Ref<engine::Text> msg;

  void Awake() override;
  void LShow() override;
  /// Restarts the level.
  virtual void Restart();
};

}  // namespace game
