#pragma once
// The way from normal play into challenge mode: the HUD's challenge button.
// It shows while a normal level is on screen once the first easy level is
// open, and its click shows the challenge panel. Placed on the HUD's node
// beside UILevelPanel, whose button it drives; the red point stays the HUD's.

#include "engine/core/Component.h"

namespace game {

class ChallengeEntry : public engine::Component {
  COMPONENT_TYPE(ChallengeEntry)

 public:
  /// Binds the HUD's challenge button and follows level loads and unlocks.
  void Start() override;

  /// Shows the challenge panel.
  void OnChallengeClick();
  /// Shows or hides the button for the level on screen and the unlocks.
  void Refresh();
  /// Whether the button belongs on screen now.
  static bool ButtonWanted();
};

}  // namespace game
