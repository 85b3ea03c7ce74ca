#pragma once
// Tells the player when progress stops being saved (a full disk, a file that
// turned read-only): a line on the HUD, shown while the prefs store's last
// write failed and hidden again once a write works. The store logs it once;
// this is the part the player sees.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SaveWarning : public engine::Component {
  COMPONENT_TYPE(SaveWarning)

 public:
  /// The line shown while saving fails; inactive otherwise.
  engine::Ref<engine::Node> warning;

  /// Hides the line until a write fails.
  void Start() override;
  /// Follows the store's state; the line changes only when it does.
  void Update() override;

 private:
  void Show(bool blocked);
  bool shown_ = false;
};

}  // namespace game
