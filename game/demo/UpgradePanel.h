#pragma once
// The sliding panel that holds the upgrade buttons: it waits off screen to
// the left and slides in when shown, back out when hidden (with a short
// vibration). Its node stays active throughout, so the buttons on it keep
// listening while it is out of sight.

#include "engine/core/Ref.h"
#include "game/ui/BaseUIManager.h"

namespace engine {
class Button;
}

namespace game {

class UpgradePanel : public BaseUIManager {
  COMPONENT_TYPE(UpgradePanel)

 public:
  /// The anchored x the panel hides at: minus its own width (the screen's width in canvas
  /// units for a panel stretched over the canvas), or minus the screen width without a layout.
  float endPos = 0.0f;
  /// The button that closes the panel ("UpgradePanelCloseBtn" below it).
  engine::Ref<engine::Button> closeBtn;

  /// Creation: the panel set-up, the close button, and the panel put off screen.
  void Awake() override;
  /// Slides the panel in over 0.8 s.
  void LShow() override;
  /// Vibrates and slides the panel out over 0.5 s.
  void LHide() override;
  /// Escape slides the panel away while it is out.
  bool Back() override;
};

}  // namespace game
