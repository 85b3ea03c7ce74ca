#pragma once
// The panel that closes a lost normal level: shows why (the message the game
// flow writes into `msg` before showing it) and restarts the level. Its heading
// fits the loss: a level with a plug in was nearly won, one without was not.

#include <string>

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
  /// The heading, written when the panel shows (none: the scene's text stays).
  engine::Ref<engine::Text> title;
  /// Heading of a loss with at least one plug in.
  std::string closeTitle = "So close!";
  /// Heading of a loss with no plug in.
  std::string lostTitle = "Level failed";

  void Awake() override;
  void LShow() override;
  /// Restarts the level.
  virtual void Restart();
  /// Escape takes the panel's way on, as its button would.
  bool Back() override;

 protected:
  /// Makes the panel visible with its button live, the HUD's props hidden and the loss sound.
  void ShowBase();
  /// Writes the heading for how far the current level got.
  void WriteTitle();
};

}  // namespace game
